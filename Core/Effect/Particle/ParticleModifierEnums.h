// Kinds of particle modifiers and the choices of their definitions: when they act and relative to
// which time, and the options of the colour and push modifiers.
#pragma once

#include "Core/Type/EnumNames.h"

enum class ParticleModifierType : int32_t
{
    Invalid = -1,
    Alpha = 0,
    Color,
    Drag,
    Push,
    Size,
    Rotate,
    Oscillate,
};
constexpr int32_t kParticleModifierTypeCount = 7;
const EnumNames& GetEnumNames(ParticleModifierType);

enum class ParticleModifierActiveModifyTime : int32_t
{
    Invalid = -1,
    Always = 0,
    PreCleanUp,
    PostCleanUp,
};
constexpr int32_t kParticleModifierActiveModifyTimeCount = 3;
const EnumNames& GetEnumNames(ParticleModifierActiveModifyTime);
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierActiveModifyTime);

enum class ParticleModifierTimeContext : int32_t
{
    Invalid = -1,
    Always = 0,
    Before,
    After,
    Inside,
    Outside,
    Repeat,
    RepeatWithInitialDelay,
};
constexpr int32_t kParticleModifierTimeContextCount = 7;
const EnumNames& GetEnumNames(ParticleModifierTimeContext);
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierTimeContext);

enum class ParticleModifierTimeAnchor : int32_t
{
    Invalid = -1,
    Begin = 0,
    End,
};
constexpr int32_t kParticleModifierTimeAnchorCount = 2;
const EnumNames& GetEnumNames(ParticleModifierTimeAnchor);
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierTimeAnchor);

enum class ColorModifierDurationReference : int32_t
{
    Invalid = -1,
    EffectLifeTime = 0,
    ParticleLifeTime,
};
constexpr int32_t kColorModifierDurationReferenceCount = 2;
const EnumNames& GetEnumNames(ColorModifierDurationReference);
EnumReflectionEntry GetEnumReflectionEntry(ColorModifierDurationReference);

enum class PushModifierForceDirection : int32_t
{
    Invalid = -1,
    RandomStart = 0,
    RandomJitter,
    RandomJitterOnPlane,
    RandomJitterInDirection,
    FixedInParticleSpace,
    FixedInEmitterSpace,
    FixedInWorldSpace,
    ToPoint,
};
constexpr int32_t kPushModifierForceDirectionCount = 8;
const EnumNames& GetEnumNames(PushModifierForceDirection);
EnumReflectionEntry GetEnumReflectionEntry(PushModifierForceDirection);
