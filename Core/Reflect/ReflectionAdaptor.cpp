#include "Core/Reflect/ReflectionAdaptor.h"

#include "Core/Render/Color.h"
#include "Core/String/StringLib.h"

void ReflectionAdaptor::AddValues(ReflectionValueList&)
{
}

void ReflectionAdaptor::OnValueChanged()
{
}

const char* ReflectionAdaptor::ToString(char* buffer)
{
    StringCopy(buffer, kTextCapacity, "...");
    return buffer;
}

void ReflectionAdaptor::GetDisplayColor(Color& color)
{
    color = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void ReflectionAdaptor::FromString(const char*)
{
}
