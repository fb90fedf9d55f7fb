#include "Core/Effect/Particle/ParticleEmitterEnums.h"

static_assert(static_cast<int32_t>(ParticleEmitterType::Sphere) + 1 == kParticleEmitterTypeCount);
DEFINE_ENUM_NAMES(ParticleEmitterType, kParticleEmitterTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Point",
                  "Ring", "Plane", "Sphere")

static_assert(static_cast<int32_t>(ParticleEmitterDetail::Ultra) + 1 == kParticleEmitterDetailCount);
DEFINE_ENUM_NAMES(ParticleEmitterDetail, kParticleEmitterDetailCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Low",
                  "Medium", "High", "Ultra")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterDetail, "MinDetail", "ParticleEmitter")

static_assert(static_cast<int32_t>(ParticleEmitterRotationSource::Particle) + 1 == kParticleEmitterRotationSourceCount);
DEFINE_ENUM_NAMES(ParticleEmitterRotationSource, kParticleEmitterRotationSourceCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Emitter", "Particle")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRotationSource, "Source", "Rotation")

static_assert(static_cast<int32_t>(ParticleEmitterRotationBehavior::RotateToParticleDirection) + 1 ==
              kParticleEmitterRotationBehaviorCount);
DEFINE_ENUM_NAMES(ParticleEmitterRotationBehavior, kParticleEmitterRotationBehaviorCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Fixed", "RotateToParticleDirection")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRotationBehavior, "Behavior", "Rotation")

static_assert(static_cast<int32_t>(ParticleEmitterActiveEmitTime::PostCleanUp) + 1 ==
              kParticleEmitterActiveEmitTimeCount);
DEFINE_ENUM_NAMES(ParticleEmitterActiveEmitTime, kParticleEmitterActiveEmitTimeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "PreCleanUp", "PostCleanUp")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterActiveEmitTime, "Active Emit Time", "Emit")

static_assert(static_cast<int32_t>(ParticleEmitterRateBehavior::DistanceNotTime) + 1 ==
              kParticleEmitterRateBehaviorCount);
DEFINE_ENUM_NAMES(ParticleEmitterRateBehavior, kParticleEmitterRateBehaviorCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Random", "Increase", "Decrease", "SquareWave", "DistanceNotTime")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRateBehavior, "Rate Behavior", "Emit")

static_assert(static_cast<int32_t>(ParticleEmitterParticleType::Trail) + 1 == kParticleEmitterParticleTypeCount);
DEFINE_ENUM_NAMES(ParticleEmitterParticleType, kParticleEmitterParticleTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Billboard", "Mesh", "Decal", "Beam", "Trail")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterParticleType, "Particle Type", "Particle")

static_assert(static_cast<int32_t>(ParticleEmitterTextureAnimationFirstFrame::Random) + 1 ==
              kParticleEmitterTextureAnimationFirstFrameCount);
DEFINE_ENUM_NAMES(ParticleEmitterTextureAnimationFirstFrame, kParticleEmitterTextureAnimationFirstFrameCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsNull, "First", "Sequential", "Random")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterTextureAnimationFirstFrame, "First Frame", kEnumGroupOfCaller)

static_assert(static_cast<int32_t>(ParticleEmitterTextureAnimationNextFrame::PingPongLoop) + 1 ==
              kParticleEmitterTextureAnimationNextFrameCount);
DEFINE_ENUM_NAMES(ParticleEmitterTextureAnimationNextFrame, kParticleEmitterTextureAnimationNextFrameCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsNull, "SequentialLoop", "SequentialNoLoop", "Random",
                  "PingPongLoop")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterTextureAnimationNextFrame, "Next Frame", kEnumGroupOfCaller)

static_assert(static_cast<int32_t>(AngleRangeBehavior::SequenceLoop) + 1 == kAngleRangeBehaviorCount);
DEFINE_ENUM_NAMES(AngleRangeBehavior, kAngleRangeBehaviorCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Random",
                  "SequenceLoop")
DEFINE_ENUM_REFLECTION_ENTRY(AngleRangeBehavior, "Angle Range Behavior", "Ring Emitter")
