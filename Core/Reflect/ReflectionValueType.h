// What a reflection value points at.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define REFLECTION_VALUE_TYPE_VALUES(VALUE)             \
    VALUE(Bool)                                         \
    VALUE(Int)                                          \
    VALUE(Float)                                        \
    VALUE(String)                                       \
    /* A composite described by a ReflectionAdaptor. */ \
    VALUE(Object)
DEFINE_LISTED_ENUM(ReflectionValueType, kReflectionValueTypeCount, REFLECTION_VALUE_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)
