#include "Core/Reflect/ReflectionValueType.h"

DEFINE_ENUM_NAMES(ReflectionValueType, kReflectionValueTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Bool", "Int",
                  "Float", "String", "Object")
