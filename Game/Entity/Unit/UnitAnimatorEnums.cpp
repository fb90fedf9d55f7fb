/*
 * Gives the two animator enums their name tables, each after a compile-time check that the last
 * listed value still matches the enum's count.
 */
#include "Game/Entity/Unit/UnitAnimatorEnums.h"

static_assert(static_cast<int32_t>(UnitAnimatorState::CustomBuff) + 1 == kUnitAnimatorStateCount);
// Names pair with values by position, so their order must follow the value list in the header.
DEFINE_ENUM_NAMES(UnitAnimatorState, kUnitAnimatorStateCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Ability", "Jump",
                  "Levitate", "FreeFall", "Flail", "Knockback", "Idle", "AlternateIdle", "Fidget", "Move",
                  "AlternateMove", "Death", "Stumble", "Stun", "Spawn", "GateOpen", "GateClose", "Pull",
                  "CustomEventPhysics0", "Look", "Blink", "Capture", "CustomBuff")

static_assert(static_cast<int32_t>(UnitAnimatorLookType::DistanceToAttackTarget) + 1 == kUnitAnimatorLookTypeCount);
DEFINE_ENUM_NAMES(UnitAnimatorLookType, kUnitAnimatorLookTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AngleToTarget", "DistanceToAttackTarget")
