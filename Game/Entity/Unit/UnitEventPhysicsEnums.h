// Event physics of units (jumps, knockbacks, travels): their kinds, why they stop, how the unit
// faces, when it disjoins, what it collides with and how a mimic follows its parent.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class UnitEventPhysicsEventType : int32_t
{
    Invalid = -1,
    Levitate = 0,
    Jump,
    Knockback,
    TravelInDirection,
    TravelToEntity,
    TravelToPoint,
    TravelOnHermiteCurve,
    FreeFall,
    Mimic,
    Trap,
    Blink,
};
constexpr int32_t kUnitEventPhysicsEventTypeCount = 11;
const EnumNames& GetEnumNames(UnitEventPhysicsEventType);

enum class UnitEventPhysicsStopType : int32_t
{
    Invalid = -1,
    Released = 0,
    MadeDead,
    NewPhysicsStarted,
    TotalTimeElapsed,
    ArrivedAtDestination,
    PositionIsInvalid,
    TargetIsInvalid,
    TargetDisjoined,
    ParentIsInvalid,
    WorldActionBuffDead,
    WorldActionSkillShotCollision,
};
constexpr int32_t kUnitEventPhysicsStopTypeCount = 11;
const EnumNames& GetEnumNames(UnitEventPhysicsStopType);

enum class UnitEventPhysicsFacingType : int32_t
{
    Invalid = -1,
    OriginalOrientation = 0,
    InTravelDirection,
    OppositeTravelDirection,
};
constexpr int32_t kUnitEventPhysicsFacingTypeCount = 3;
const EnumNames& GetEnumNames(UnitEventPhysicsFacingType);

enum class UnitEventPhysicsDisjoinType : int32_t
{
    Invalid = -1,
    Never = 0,
    OnStarted,
    AfterStartDelay,
};
constexpr int32_t kUnitEventPhysicsDisjoinTypeCount = 3;
const EnumNames& GetEnumNames(UnitEventPhysicsDisjoinType);

enum class UnitEventPhysicsCollisionType : int32_t
{
    Invalid = -1,
    None = 0,
    Standard,
    SkillShot,
};
constexpr int32_t kUnitEventPhysicsCollisionTypeCount = 3;
const EnumNames& GetEnumNames(UnitEventPhysicsCollisionType);

enum class UnitEventPhysicsCollideWithType : int32_t
{
    Invalid = -1,
    None = 0,
    Standard,
    SkillShotsOnly,
    SkillShotsAndTerrainOnly,
};
constexpr int32_t kUnitEventPhysicsCollideWithTypeCount = 4;
const EnumNames& GetEnumNames(UnitEventPhysicsCollideWithType);

enum class UnitEventPhysicsMimicType : int32_t
{
    Invalid = -1,
    SyncToParent = 0,
    EntitySpaceOffsetFromParent,
    WorldSpaceOffsetFromParent,
    FixForwardToDirectionFromEntity,
    OrbitParent,
};
constexpr int32_t kUnitEventPhysicsMimicTypeCount = 5;
const EnumNames& GetEnumNames(UnitEventPhysicsMimicType);
