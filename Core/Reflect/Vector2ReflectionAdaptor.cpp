#include "Core/Reflect/Vector2ReflectionAdaptor.h"

#include "Core/Math/Vector2.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Type/Float.h"

#include <cstdio>

Vector2ReflectionAdaptor::Vector2ReflectionAdaptor(Vector2* value)
    : value(value)
{
}

void Vector2ReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    list.AddFloat("X", "Vector2", &value->x);
    list.AddFloat("Y", "Vector2", &value->y);
}

const char* Vector2ReflectionAdaptor::ToString(char* out)
{
    std::snprintf(out, kTextCapacity, "%s, %s", Float::ToString(value->x, FloatFormat::Default).GetBuffer(),
                  Float::ToString(value->y, FloatFormat::Default).GetBuffer());
    return out;
}

void Vector2ReflectionAdaptor::FromString(const char* text)
{
    value->FromString(text);
}
