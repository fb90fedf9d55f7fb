#include "Core/Effect/Particle/ParticleModifierEnums.h"

static_assert(static_cast<int32_t>(ParticleModifierType::Oscillate) + 1 == kParticleModifierTypeCount);
DEFINE_ENUM_NAMES(ParticleModifierType, kParticleModifierTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Alpha",
                  "Color", "Drag", "Push", "Size", "Rotate", "Oscillate")

static_assert(static_cast<int32_t>(ParticleModifierActiveModifyTime::PostCleanUp) + 1 ==
              kParticleModifierActiveModifyTimeCount);
DEFINE_ENUM_NAMES(ParticleModifierActiveModifyTime, kParticleModifierActiveModifyTimeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Always", "PreCleanUp", "PostCleanUp")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierActiveModifyTime, "Active Modify Time", "ParticleModifier")

static_assert(static_cast<int32_t>(ParticleModifierTimeContext::RepeatWithInitialDelay) + 1 ==
              kParticleModifierTimeContextCount);
DEFINE_ENUM_NAMES(ParticleModifierTimeContext, kParticleModifierTimeContextCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "Always", "Before", "After", "Inside", "Outside", "Repeat",
                  "RepeatWithInitialDelay")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierTimeContext, "Time Context", "ParticleModifier")

static_assert(static_cast<int32_t>(ParticleModifierTimeAnchor::End) + 1 == kParticleModifierTimeAnchorCount);
DEFINE_ENUM_NAMES(ParticleModifierTimeAnchor, kParticleModifierTimeAnchorCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "Begin", "End")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierTimeAnchor, "Time Anchor", "ParticleModifier")

static_assert(static_cast<int32_t>(ColorModifierDurationReference::ParticleLifeTime) + 1 ==
              kColorModifierDurationReferenceCount);
DEFINE_ENUM_NAMES(ColorModifierDurationReference, kColorModifierDurationReferenceCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsNull, "EffectLifeTime", "ParticleLifeTime")
DEFINE_ENUM_REFLECTION_ENTRY(ColorModifierDurationReference, "Duration Reference", "ColorModifier")

static_assert(static_cast<int32_t>(PushModifierForceDirection::ToPoint) + 1 == kPushModifierForceDirectionCount);
DEFINE_ENUM_NAMES(PushModifierForceDirection, kPushModifierForceDirectionCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "RandomStart", "RandomJitter", "RandomJitterOnPlane", "RandomJitterInDirection",
                  "FixedInParticleSpace", "FixedInEmitterSpace", "FixedInWorldSpace", "ToPoint")
DEFINE_ENUM_REFLECTION_ENTRY(PushModifierForceDirection, "Direction", "PushModifier")
