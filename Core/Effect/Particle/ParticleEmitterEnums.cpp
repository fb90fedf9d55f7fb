#include "Core/Effect/Particle/ParticleEmitterEnums.h"

static_assert(static_cast<int32_t>(ParticleEmitterType::Sphere) + 1 == kParticleEmitterTypeCount);
DEFINE_ENUM_NAMES(ParticleEmitterType, kParticleEmitterTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Point",
                  "Ring", "Plane", "Sphere")

static_assert(static_cast<int32_t>(ParticleEmitterDetail::Ultra) + 1 == kParticleEmitterDetailCount);
DEFINE_ENUM_NAMES(ParticleEmitterDetail, kParticleEmitterDetailCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Low",
                  "Medium", "High", "Ultra")

static_assert(static_cast<int32_t>(ParticleEmitterRotationSource::Particle) + 1 == kParticleEmitterRotationSourceCount);
DEFINE_ENUM_NAMES(ParticleEmitterRotationSource, kParticleEmitterRotationSourceCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Emitter", "Particle")

static_assert(static_cast<int32_t>(ParticleEmitterRotationBehavior::RotateToParticleDirection) + 1 ==
              kParticleEmitterRotationBehaviorCount);
DEFINE_ENUM_NAMES(ParticleEmitterRotationBehavior, kParticleEmitterRotationBehaviorCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Fixed", "RotateToParticleDirection")

static_assert(static_cast<int32_t>(ParticleEmitterActiveEmitTime::PostCleanUp) + 1 ==
              kParticleEmitterActiveEmitTimeCount);
DEFINE_ENUM_NAMES(ParticleEmitterActiveEmitTime, kParticleEmitterActiveEmitTimeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "PreCleanUp", "PostCleanUp")

static_assert(static_cast<int32_t>(ParticleEmitterRateBehavior::DistanceNotTime) + 1 ==
              kParticleEmitterRateBehaviorCount);
DEFINE_ENUM_NAMES(ParticleEmitterRateBehavior, kParticleEmitterRateBehaviorCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Random", "Increase", "Decrease", "SquareWave", "DistanceNotTime")

static_assert(static_cast<int32_t>(ParticleEmitterParticleType::Trail) + 1 == kParticleEmitterParticleTypeCount);
DEFINE_ENUM_NAMES(ParticleEmitterParticleType, kParticleEmitterParticleTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Billboard", "Mesh", "Decal", "Beam", "Trail")

static_assert(static_cast<int32_t>(ParticleEmitterTextureAnimationFirstFrame::Random) + 1 ==
              kParticleEmitterTextureAnimationFirstFrameCount);
DEFINE_ENUM_NAMES(ParticleEmitterTextureAnimationFirstFrame, kParticleEmitterTextureAnimationFirstFrameCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsNull, "First", "Sequential", "Random")

static_assert(static_cast<int32_t>(ParticleEmitterTextureAnimationNextFrame::PingPongLoop) + 1 ==
              kParticleEmitterTextureAnimationNextFrameCount);
DEFINE_ENUM_NAMES(ParticleEmitterTextureAnimationNextFrame, kParticleEmitterTextureAnimationNextFrameCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsNull, "SequentialLoop", "SequentialNoLoop", "Random",
                  "PingPongLoop")

static_assert(static_cast<int32_t>(AngleRangeBehavior::SequenceLoop) + 1 == kAngleRangeBehaviorCount);
DEFINE_ENUM_NAMES(AngleRangeBehavior, kAngleRangeBehaviorCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Random",
                  "SequenceLoop")
