// What a reflection value points at.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class ReflectionValueType : int32_t
{
    Invalid = -1,
    Bool = 0,
    Int,
    Float,
    String,
    // A composite described by a ReflectionAdaptor.
    Object,
};
constexpr int32_t kReflectionValueTypeCount = 5;
const EnumNames& GetEnumNames(ReflectionValueType);
