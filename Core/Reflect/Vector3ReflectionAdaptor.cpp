#include "Core/Reflect/Vector3ReflectionAdaptor.h"

#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"

Vector3ReflectionAdaptor::Vector3ReflectionAdaptor(Vector3* value)
    : value(value)
{
}

void Vector3ReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    list.AddFloat("X", "Vector3", &value->x);
    list.AddFloat("Y", "Vector3", &value->y);
    list.AddFloat("Z", "Vector3", &value->z);
}

const char* Vector3ReflectionAdaptor::ToString(char* out)
{
    StringCopy(out, kTextCapacity, value->ToString());
    return out;
}

void Vector3ReflectionAdaptor::FromString(const char* text)
{
    value->FromString(text);
}
