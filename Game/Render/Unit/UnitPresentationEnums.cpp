/*
 * Supplies the text names of the four unit presentation enums, each list in the order of its
 * values in the header and each preceded by a check of the enum's last value against its count.
 */
#include "Game/Render/Unit/UnitPresentationEnums.h"

static_assert(static_cast<int32_t>(UnitAnimationType::CustomBuff) + 1 == kUnitAnimationTypeCount);
// Unlike UnitDialogType, this enum and the three below pass kEnumInvalidUnnamed. The header passes
// the same two options, so a change has to be made in both places.
DEFINE_ENUM_NAMES(UnitAnimationType, kUnitAnimationTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Idle",
                  "AlternateIdle", "Fidget", "Stumble", "Stun", "Flinch", "Flail", "FreeFall", "FallDown", "GetUp",
                  "Spawn", "Levitate", "Pull", "GateOpen", "GateClose", "Death", "JumpLeap", "JumpFly", "JumpLand",
                  "CustomEventPhysics0", "Look", "BlinkPreTravel", "BlinkPostTravel", "CapturePreCapture",
                  "CaptureDuringCapture", "CustomBuff")

static_assert(static_cast<int32_t>(DefenseResponderType::StoneStructure) + 1 == kDefenseResponderTypeCount);
// Ten names; the two structure kinds are entries of their own beside plain "Wood" and "Stone".
DEFINE_ENUM_NAMES(DefenseResponderType, kDefenseResponderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Flesh",
                  "Platemail", "Stone", "Wood", "Carapace", "Ice", "Jello", "SiegeEngine", "WoodStructure",
                  "StoneStructure")

static_assert(static_cast<int32_t>(UnitFootType::Special3) + 1 == kUnitFootTypeCount);
// Three groups of four, the first of each without a number: "Left" is followed by "Left1", and
// there is no "Left0".
DEFINE_ENUM_NAMES(UnitFootType, kUnitFootTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Left", "Left1", "Left2",
                  "Left3", "Right", "Right1", "Right2", "Right3", "Special", "Special1", "Special2", "Special3")

static_assert(static_cast<int32_t>(UnitDialogConstraintType::Or) + 1 == kUnitDialogConstraintTypeCount);
// "Not", "And" and "Or" stand after the single conditions, and the check above relies on "Or"
// being last.
DEFINE_ENUM_NAMES(UnitDialogConstraintType, kUnitDialogConstraintTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "None", "HasUnitTrait", "HeroHasSearchTrait", "IsSpecificUnit", "BelongsToFaction", "Not", "And",
                  "Or")
