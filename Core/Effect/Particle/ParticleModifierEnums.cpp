/*
 * Gives the modifier enums their editor labels and groups; ParticleModifierType has no entry.
 */
#include "Core/Effect/Particle/ParticleModifierEnums.h"

// The same group text is kGroup in ParticleModifierDef::AddValues; change both together.
DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierActiveModifyTime, "Active Modify Time", "ParticleModifier")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierTimeContext, "Time Context", "ParticleModifier")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleModifierTimeAnchor, "Time Anchor", "ParticleModifier")

DEFINE_ENUM_REFLECTION_ENTRY(ColorModifierDurationReference, "Duration Reference", "ColorModifier")

DEFINE_ENUM_REFLECTION_ENTRY(PushModifierForceDirection, "Direction", "PushModifier")
