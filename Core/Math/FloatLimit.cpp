#include "Core/Math/FloatLimit.h"

#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"

#include <cstring>

void FloatLimit::Read(Archive& archive)
{
    archive.ReadBool("isInfinite", isInfinite);
    archive.ReadObject("limit", limit);
}

void FloatLimit::Write(Archive& archive)
{
    archive.WriteBool("isInfinite", isInfinite);
    archive.WriteObject("limit", limit);
}

FloatRangeText FloatLimit::ToString() const
{
    if (isInfinite)
        return FloatRangeText("*");
    return limit.ToString();
}

void FloatLimit::FromString(const char* text)
{
    if (std::strchr(text, '*') != nullptr)
    {
        isInfinite = true;
        return;
    }
    isInfinite = false;
    limit.FromString(text);
}

void FloatLimit::AddValues(ReflectionValueList& list)
{
    list.AddBool("Infinite", "FloatLimit", &isInfinite);
    list.AddObject("Limit", "FloatLimit", &limit);
}

const char* FloatLimit::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString());
    return out;
}
