/*
 * Pairs a flag with a range, the flag deciding whether the text form is "*" or the range's own
 * text.
 */
#include "Core/Math/FloatLimit.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"

#include <cstring>

DEFINE_READ_WRITE_THROUGH_VISIT(FloatLimit)

template <typename Io>
void FloatLimit::Visit(Io& io)
{
    io.Bool("isInfinite", isInfinite);
    // Visited whatever the flag says, so the archive form has the same two fields for every limit.
    io.Object("limit", limit);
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
    // Clears a flag left by an earlier "*"; otherwise "2 : 5" would be read into the limit and
    // still count as infinite.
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
