/*
 * Gives the enums of an emitter definition the label and group under which editors show them,
 * through the GetEnumReflectionEntry overloads that the header declares. The two texture animation
 * enums pass kEnumGroupOfCaller, so they bring no group text of their own.
 */
#include "Core/Effect/Particle/ParticleEmitterEnums.h"

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterDetail, "MinDetail", "ParticleEmitter")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRotationSource, "Source", "Rotation")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRotationBehavior, "Behavior", "Rotation")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterActiveEmitTime, "Active Emit Time", "Emit")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterRateBehavior, "Rate Behavior", "Emit")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterParticleType, "Particle Type", "Particle")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterTextureAnimationFirstFrame, "First Frame", kEnumGroupOfCaller)

DEFINE_ENUM_REFLECTION_ENTRY(ParticleEmitterTextureAnimationNextFrame, "Next Frame", kEnumGroupOfCaller)

DEFINE_ENUM_REFLECTION_ENTRY(AngleRangeBehavior, "Angle Range Behavior", "Ring Emitter")
