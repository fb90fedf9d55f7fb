#include "Core/Reflect/ReflectionAdaptor.h"

#include "Core/Render/Color.h"
#include "Core/String/StringLib.h"

void ReflectionAdaptor::AddValues(ReflectionValueList&)
{
}
void ReflectionAdaptor::OnAdded(ReflectionValue&)
{
}

const char* ReflectionAdaptor::ToString(char* out)
{
    StringCopy(out, kTextCapacity, "...");
    return out;
}

void ReflectionAdaptor::GetDisplayColor(Color& out)
{
    out = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void ReflectionAdaptor::FromString(const char*)
{
}
