#include "Core/Reflect/SizeReflectionAdaptor.h"

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Reflect/ReflectionValueList.h"

#include <cstdio>

SizeReflectionAdaptor::SizeReflectionAdaptor(Size* value)
    : value(value)
{
}

void SizeReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    list.AddInt("Width", "Size", &value->width);
    list.AddInt("Height", "Size", &value->height);
}

const char* SizeReflectionAdaptor::ToString(char* out)
{
    std::snprintf(out, kTextCapacity, "%d, %d", value->width, value->height);
    return out;
}

void SizeReflectionAdaptor::FromString(const char* text)
{
    const Point parsed = Point::FromString(text);
    value->width = parsed.x;
    value->height = parsed.y;
}
