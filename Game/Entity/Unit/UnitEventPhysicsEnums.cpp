/*
 * Defines the name tables of the event physics enums, so that their values can be given as text.
 * Each table lists its strings by position, in the order of the value lists in the header. The
 * assert before each table ties the last enumerator to the enum's count, so a value appended in
 * the header stops the build here until the assert and the strings are brought up to date.
 */
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"

// Blink is the eleventh listed value, 10 when counting from 0, and 10 + 1 must equal the count.
// Only the last value is tested, so two swapped strings would pass this assert.
static_assert(static_cast<int32_t>(UnitEventPhysicsEventType::Blink) + 1 == kUnitEventPhysicsEventTypeCount);
// The one table here with kEnumInvalidNamed: Invalid is an ordinary state for this enum, since a
// unit with no running physics holds it.
DEFINE_ENUM_NAMES(UnitEventPhysicsEventType, kUnitEventPhysicsEventTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "Levitate", "Jump", "Knockback", "TravelInDirection", "TravelToEntity", "TravelToPoint",
                  "TravelOnHermiteCurve", "FreeFall", "Mimic", "Trap", "Blink")

static_assert(static_cast<int32_t>(UnitEventPhysicsStopType::WorldActionSkillShotCollision) + 1 ==
              kUnitEventPhysicsStopTypeCount);
// Released takes position 0, so 0 is a real stop reason; "no stop" has to be -1, as the update
// methods return it, and that value gets no name here.
DEFINE_ENUM_NAMES(UnitEventPhysicsStopType, kUnitEventPhysicsStopTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Released", "MadeDead", "NewPhysicsStarted", "TotalTimeElapsed", "ArrivedAtDestination",
                  "PositionIsInvalid", "TargetIsInvalid", "TargetDisjoined", "ParentIsInvalid", "WorldActionBuffDead",
                  "WorldActionSkillShotCollision")

static_assert(static_cast<int32_t>(UnitEventPhysicsFacingType::OppositeTravelDirection) + 1 ==
              kUnitEventPhysicsFacingTypeCount);
DEFINE_ENUM_NAMES(UnitEventPhysicsFacingType, kUnitEventPhysicsFacingTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "OriginalOrientation", "InTravelDirection", "OppositeTravelDirection")

static_assert(static_cast<int32_t>(UnitEventPhysicsDisjoinType::AfterStartDelay) + 1 ==
              kUnitEventPhysicsDisjoinTypeCount);
DEFINE_ENUM_NAMES(UnitEventPhysicsDisjoinType, kUnitEventPhysicsDisjoinTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Never", "OnStarted", "AfterStartDelay")

static_assert(static_cast<int32_t>(UnitEventPhysicsCollisionType::SkillShot) + 1 ==
              kUnitEventPhysicsCollisionTypeCount);
// "None" is a listed value with its own string, distinct from the unnamed -1.
DEFINE_ENUM_NAMES(UnitEventPhysicsCollisionType, kUnitEventPhysicsCollisionTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "None", "Standard", "SkillShot")

static_assert(static_cast<int32_t>(UnitEventPhysicsCollideWithType::SkillShotsAndTerrainOnly) + 1 ==
              kUnitEventPhysicsCollideWithTypeCount);
DEFINE_ENUM_NAMES(UnitEventPhysicsCollideWithType, kUnitEventPhysicsCollideWithTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "None", "Standard", "SkillShotsOnly", "SkillShotsAndTerrainOnly")

static_assert(static_cast<int32_t>(UnitEventPhysicsMimicType::OrbitParent) + 1 == kUnitEventPhysicsMimicTypeCount);
// Five strings for five values: SyncToParent is at position 0 and OrbitParent at 4, so the assert
// above compares 4 + 1 with the count.
DEFINE_ENUM_NAMES(UnitEventPhysicsMimicType, kUnitEventPhysicsMimicTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SyncToParent", "EntitySpaceOffsetFromParent", "WorldSpaceOffsetFromParent",
                  "FixForwardToDirectionFromEntity", "OrbitParent")
