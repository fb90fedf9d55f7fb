#include "Core/Reflect/PointReflectionAdaptor.h"

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Reflect/ReflectionValueList.h"

#include <cstdio>

PointReflectionAdaptor::PointReflectionAdaptor(Point* value)
    : value(value)
{
}

void PointReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    list.AddInt("X", "Point", &value->x);
    list.AddInt("Y", "Point", &value->y);
}

const char* PointReflectionAdaptor::ToString(char* out)
{
    std::snprintf(out, kTextCapacity, "%d, %d", value->x, value->y);
    return out;
}

void PointReflectionAdaptor::FromString(const char* text)
{
    const Point parsed = Point::FromString(text);
    value->x = parsed.x;
    value->y = parsed.y;
}
