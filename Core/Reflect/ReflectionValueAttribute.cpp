#include "Core/Reflect/ReflectionValueAttribute.h"

// Written out: Enum is a second name of NamedValues, which a one-name-per-value list cannot hold.
DEFINE_ENUM_NAMES(ReflectionValueAttribute, kReflectionValueAttributeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "ColorObject", "ColorComponent", "NamedValues")
