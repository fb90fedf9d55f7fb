/*
 * Gives EffectType its names, after checking that Particle is the last value.
 */
#include "Core/Effect/EffectType.h"

static_assert(static_cast<int32_t>(EffectType::Particle) + 1 == kEffectTypeCount);
DEFINE_ENUM_NAMES(EffectType, kEffectTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Particle")
