// The kinds of effect definitions.
#pragma once

#include "Core/Type/EnumNames.h"

enum class EffectType : int32_t
{
    Invalid = -1,
    Particle = 0,
};
constexpr int32_t kEffectTypeCount = 1;
const EnumNames& GetEnumNames(EffectType);
