// Event physics of units (jumps, knockbacks, travels): their kinds, why they stop, how the unit
// faces, when it disjoins, what it collides with and how a mimic follows its parent.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define UNIT_EVENT_PHYSICS_EVENT_TYPE_VALUES(VALUE) \
    VALUE(Levitate)                                 \
    VALUE(Jump)                                     \
    VALUE(Knockback)                                \
    VALUE(TravelInDirection)                        \
    VALUE(TravelToEntity)                           \
    VALUE(TravelToPoint)                            \
    VALUE(TravelOnHermiteCurve)                     \
    VALUE(FreeFall)                                 \
    VALUE(Mimic)                                    \
    VALUE(Trap)                                     \
    VALUE(Blink)
// Builds each enum and its count from a VALUE list, whose order sets the numbers: Levitate is 0,
// Blink is 10 and the count is 11. The strings in the .cpp follow the same order, so a value
// inserted or moved here must be inserted or moved there too, and a new last value also has to
// replace the old one in the assert. Event types alone use kEnumInvalidNamed, because Invalid
// marks a unit whose event physics is not running; the other enums leave -1 without a name.
DEFINE_LISTED_ENUM(UnitEventPhysicsEventType, kUnitEventPhysicsEventTypeCount, UNIT_EVENT_PHYSICS_EVENT_TYPE_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_STOP_TYPE_VALUES(VALUE) \
    VALUE(Released)                                \
    VALUE(MadeDead)                                \
    VALUE(NewPhysicsStarted)                       \
    VALUE(TotalTimeElapsed)                        \
    VALUE(ArrivedAtDestination)                    \
    VALUE(PositionIsInvalid)                       \
    VALUE(TargetIsInvalid)                         \
    VALUE(TargetDisjoined)                         \
    VALUE(ParentIsInvalid)                         \
    VALUE(WorldActionBuffDead)                     \
    VALUE(WorldActionSkillShotCollision)
DEFINE_LISTED_ENUM(UnitEventPhysicsStopType, kUnitEventPhysicsStopTypeCount, UNIT_EVENT_PHYSICS_STOP_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_FACING_TYPE_VALUES(VALUE) \
    VALUE(OriginalOrientation)                       \
    VALUE(InTravelDirection)                         \
    VALUE(OppositeTravelDirection)
DEFINE_LISTED_ENUM(UnitEventPhysicsFacingType, kUnitEventPhysicsFacingTypeCount, UNIT_EVENT_PHYSICS_FACING_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_DISJOIN_TYPE_VALUES(VALUE) \
    VALUE(Never)                                      \
    VALUE(OnStarted)                                  \
    VALUE(AfterStartDelay)
DEFINE_LISTED_ENUM(UnitEventPhysicsDisjoinType, kUnitEventPhysicsDisjoinTypeCount,
                   UNIT_EVENT_PHYSICS_DISJOIN_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_COLLISION_TYPE_VALUES(VALUE) \
    VALUE(None)                                         \
    VALUE(Standard)                                     \
    VALUE(SkillShot)
DEFINE_LISTED_ENUM(UnitEventPhysicsCollisionType, kUnitEventPhysicsCollisionTypeCount,
                   UNIT_EVENT_PHYSICS_COLLISION_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_COLLIDE_WITH_TYPE_VALUES(VALUE) \
    VALUE(None)                                            \
    VALUE(Standard)                                        \
    VALUE(SkillShotsOnly)                                  \
    VALUE(SkillShotsAndTerrainOnly)
DEFINE_LISTED_ENUM(UnitEventPhysicsCollideWithType, kUnitEventPhysicsCollideWithTypeCount,
                   UNIT_EVENT_PHYSICS_COLLIDE_WITH_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_EVENT_PHYSICS_MIMIC_TYPE_VALUES(VALUE) \
    VALUE(SyncToParent)                             \
    VALUE(EntitySpaceOffsetFromParent)              \
    VALUE(WorldSpaceOffsetFromParent)               \
    VALUE(FixForwardToDirectionFromEntity)          \
    VALUE(OrbitParent)
DEFINE_LISTED_ENUM(UnitEventPhysicsMimicType, kUnitEventPhysicsMimicTypeCount, UNIT_EVENT_PHYSICS_MIMIC_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
