#include "Core/Type/FloatFormat.h"

#include "Core/Type/EnumNames.h"

const char* FloatFormatToString(FloatFormat format)
{
    // Never null: every caller prints or copies the name.
    if (format == FloatFormat::Invalid)
        return "";
    const char* name = ToString(format);
    return name != nullptr ? name : "";
}

FloatFormat FloatFormatFromString(const char* text)
{
    return FromString<FloatFormat>(text);
}
