// Unit presentation: animation kinds, defence sounds, feet and the constraints of voice lines.
#pragma once

#include "Core/Type/EnumNames.h"

enum class UnitAnimationType : int32_t
{
    Invalid = -1,
    Idle = 0,
    AlternateIdle,
    Fidget,
    Stumble,
    Stun,
    Flinch,
    Flail,
    FreeFall,
    FallDown,
    GetUp,
    Spawn,
    Levitate,
    Pull,
    GateOpen,
    GateClose,
    Death,
    JumpLeap,
    JumpFly,
    JumpLand,
    CustomEventPhysics0,
    Look,
    BlinkPreTravel,
    BlinkPostTravel,
    CapturePreCapture,
    CaptureDuringCapture,
    CustomBuff,
};
constexpr int32_t kUnitAnimationTypeCount = 26;
const EnumNames& GetEnumNames(UnitAnimationType);

enum class DefenseResponderType : int32_t
{
    Invalid = -1,
    Flesh = 0,
    Platemail,
    Stone,
    Wood,
    Carapace,
    Ice,
    Jello,
    SiegeEngine,
    WoodStructure,
    StoneStructure,
};
constexpr int32_t kDefenseResponderTypeCount = 10;
const EnumNames& GetEnumNames(DefenseResponderType);

enum class UnitFootType : int32_t
{
    Invalid = -1,
    Left = 0,
    Left1,
    Left2,
    Left3,
    Right,
    Right1,
    Right2,
    Right3,
    Special,
    Special1,
    Special2,
    Special3,
};
constexpr int32_t kUnitFootTypeCount = 12;
const EnumNames& GetEnumNames(UnitFootType);

enum class UnitDialogConstraintType : int32_t
{
    Invalid = -1,
    None = 0,
    HasUnitTrait,
    HeroHasSearchTrait,
    IsSpecificUnit,
    BelongsToFaction,
    Not,
    And,
    Or,
};
constexpr int32_t kUnitDialogConstraintTypeCount = 8;
const EnumNames& GetEnumNames(UnitDialogConstraintType);
