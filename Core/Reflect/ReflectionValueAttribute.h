// How a reflection value is shown and edited beyond its type; set at most once.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class ReflectionValueAttribute : int32_t
{
    Invalid = -1,
    // A colour composite.
    ColorObject = 0,
    // A colour channel, kept within 0 .. 1.
    ColorComponent,
    // An int shown by the names of its values.
    NamedValues,
};
constexpr int32_t kReflectionValueAttributeCount = 3;
const EnumNames& GetEnumNames(ReflectionValueAttribute);
