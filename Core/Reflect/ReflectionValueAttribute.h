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
    // An int chosen among named values: a list of names, or an enumeration's (value, name) pairs.
    NamedValues,
    // The same mark, by the name an enumeration's reflection entry gives it.
    Enum = NamedValues,
};
constexpr int32_t kReflectionValueAttributeCount = 3;
const EnumNames& GetEnumNames(ReflectionValueAttribute);
