// Choices of a particle emitter definition: its shape, the least detail level that shows it, how its
// particles are rotated, emitted and textured.
#pragma once

#include "Core/Type/EnumNames.h"

enum class ParticleEmitterType : int32_t
{
    Invalid = -1,
    Point = 0,
    Ring,
    Plane,
    Sphere,
};
constexpr int32_t kParticleEmitterTypeCount = 4;
const EnumNames& GetEnumNames(ParticleEmitterType);

enum class ParticleEmitterDetail : int32_t
{
    Invalid = -1,
    Low = 0,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kParticleEmitterDetailCount = 4;
const EnumNames& GetEnumNames(ParticleEmitterDetail);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterDetail);

enum class ParticleEmitterRotationSource : int32_t
{
    Invalid = -1,
    Emitter = 0,
    Particle,
};
constexpr int32_t kParticleEmitterRotationSourceCount = 2;
const EnumNames& GetEnumNames(ParticleEmitterRotationSource);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRotationSource);

enum class ParticleEmitterRotationBehavior : int32_t
{
    Invalid = -1,
    Fixed = 0,
    RotateToParticleDirection,
};
constexpr int32_t kParticleEmitterRotationBehaviorCount = 2;
const EnumNames& GetEnumNames(ParticleEmitterRotationBehavior);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRotationBehavior);

enum class ParticleEmitterActiveEmitTime : int32_t
{
    Invalid = -1,
    PreCleanUp = 0,
    PostCleanUp,
};
constexpr int32_t kParticleEmitterActiveEmitTimeCount = 2;
const EnumNames& GetEnumNames(ParticleEmitterActiveEmitTime);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterActiveEmitTime);

enum class ParticleEmitterRateBehavior : int32_t
{
    Invalid = -1,
    Random = 0,
    Increase,
    Decrease,
    SquareWave,
    DistanceNotTime,
};
constexpr int32_t kParticleEmitterRateBehaviorCount = 5;
const EnumNames& GetEnumNames(ParticleEmitterRateBehavior);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRateBehavior);

enum class ParticleEmitterParticleType : int32_t
{
    Invalid = -1,
    Billboard = 0,
    Mesh,
    Decal,
    Beam,
    Trail,
};
constexpr int32_t kParticleEmitterParticleTypeCount = 5;
const EnumNames& GetEnumNames(ParticleEmitterParticleType);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterParticleType);

enum class ParticleEmitterTextureAnimationFirstFrame : int32_t
{
    Invalid = -1,
    First = 0,
    Sequential,
    Random,
};
constexpr int32_t kParticleEmitterTextureAnimationFirstFrameCount = 3;
const EnumNames& GetEnumNames(ParticleEmitterTextureAnimationFirstFrame);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterTextureAnimationFirstFrame);

enum class ParticleEmitterTextureAnimationNextFrame : int32_t
{
    Invalid = -1,
    SequentialLoop = 0,
    SequentialNoLoop,
    Random,
    PingPongLoop,
};
constexpr int32_t kParticleEmitterTextureAnimationNextFrameCount = 4;
const EnumNames& GetEnumNames(ParticleEmitterTextureAnimationNextFrame);
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterTextureAnimationNextFrame);

enum class AngleRangeBehavior : int32_t
{
    Invalid = -1,
    Random = 0,
    SequenceLoop,
};
constexpr int32_t kAngleRangeBehaviorCount = 2;
const EnumNames& GetEnumNames(AngleRangeBehavior);
EnumReflectionEntry GetEnumReflectionEntry(AngleRangeBehavior);
