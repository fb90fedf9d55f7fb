// The states of a unit's animator and how it looks at its target.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class UnitAnimatorState : int32_t
{
    Invalid = -1,
    Ability = 0,
    Jump,
    Levitate,
    FreeFall,
    Flail,
    Knockback,
    Idle,
    AlternateIdle,
    Fidget,
    Move,
    AlternateMove,
    Death,
    Stumble,
    Stun,
    Spawn,
    GateOpen,
    GateClose,
    Pull,
    CustomEventPhysics0,
    Look,
    Blink,
    Capture,
    CustomBuff,
};
constexpr int32_t kUnitAnimatorStateCount = 23;
const EnumNames& GetEnumNames(UnitAnimatorState);

enum class UnitAnimatorLookType : int32_t
{
    Invalid = -1,
    AngleToTarget = 0,
    DistanceToAttackTarget,
};
constexpr int32_t kUnitAnimatorLookTypeCount = 2;
const EnumNames& GetEnumNames(UnitAnimatorLookType);
