#include "Core/Reflect/ReflectionValueAttribute.h"

DEFINE_ENUM_NAMES(ReflectionValueAttribute, kReflectionValueAttributeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "ColorObject", "ColorComponent", "NamedValues")
