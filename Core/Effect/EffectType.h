// The kinds of effect definitions.
#pragma once

#include "Core/Type/EnumNames.h"

#define EFFECT_TYPE_VALUES(VALUE) VALUE(Particle)
DEFINE_LISTED_ENUM(EffectType, kEffectTypeCount, EFFECT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
