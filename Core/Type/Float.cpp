#include "Core/Type/Float.h"

#include "Core/Utility/Output.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string.h>

namespace
{
locale_t GetCLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

// Formats on this thread in the C locale while it lives, so "%f" always writes a '.'.
class ScopedCLocale
{
public:
    ScopedCLocale()
        : previous(uselocale(GetCLocale()))
    {
    }
    ~ScopedCLocale() { uselocale(previous); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous;
};

// Halves go up, also below zero: -2.5 rounds to -2. Float arithmetic throughout.
float Round(float value)
{
    float whole = std::floor(value);
    if (value - whole >= 0.5f)
        whole += 1.0f;
    return whole;
}

float RoundToDecimals(float value, int32_t decimals)
{
    float scale = 1.0f;
    for (int32_t i = 0; i < decimals; ++i)
        scale *= 10.0f;
    return Round(value * scale) / scale;
}

// The "%f" text without its trailing zeros, ending in a digit after the point.
void FormatDefault(FloatText& text, float value)
{
    text.Format("%f", static_cast<double>(value));
    char* buffer = text.GetBuffer();
    size_t length = strlen(buffer);
    while (length > 0 && buffer[length - 1] == '0')
        buffer[--length] = '\0';
    if (length == 0)
    {
        text = "0";
    }
    else if (buffer[length - 1] == '.')
    {
        StringAppend(buffer, kFloatTextCapacity, "0");
        const char* dot = strrchr(buffer, '.');
        ASSERT(strlen(dot) == 2);
    }
    if (AreStringsEqual(buffer, "-0.0"))
        text = "0.0";
}

void FormatPercentage(FloatText& text, float value, const char* format)
{
    text.Format(format, static_cast<double>(value) * 100.0);
}

void FormatWhole(FloatText& text, float wholeValue, bool withSign)
{
    text.Format(withSign ? "%+.0f" : "%.0f", static_cast<double>(wholeValue));
}

void FormatDecimals(FloatText& text, float value, int32_t decimals, bool withSign)
{
    const float rounded = RoundToDecimals(value, decimals);
    text.Format(withSign ? "%+.*f" : "%.*f", static_cast<int>(decimals), static_cast<double>(rounded));
}

// Only the characters of a written zero: "0", "-0", "0.0", " 0.000", and the empty text.
bool IsZeroText(const char* text)
{
    for (const char* c = text; *c != '\0'; ++c)
    {
        if (*c != '-' && *c != '0' && *c != '.' && *c != ' ')
            return false;
    }
    return true;
}
}

FloatText Float::ToString(float value, FloatFormat format)
{
    ScopedCLocale cLocale;
    FloatText text;
    switch (format)
    {
    case FloatFormat::Default:
        FormatDefault(text, value);
        break;
    case FloatFormat::Bits:
    {
        int32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        text.Format("%d", bits);
        break;
    }
    case FloatFormat::PercentageZeroDecimal:
        FormatPercentage(text, value, "%.0f%%");
        break;
    case FloatFormat::PercentageOneDecimal:
        FormatPercentage(text, value, "%.1f%%");
        break;
    case FloatFormat::PercentageTwoDecimal:
        FormatPercentage(text, value, "%.2f%%");
        break;
    case FloatFormat::PercentageThreeDecimal:
        FormatPercentage(text, value, "%.3f%%");
        break;
    case FloatFormat::PercentageZeroDecimalWithSign:
        FormatPercentage(text, value, "%+.0f%%");
        break;
    case FloatFormat::PercentageOneDecimalWithSign:
        FormatPercentage(text, value, "%+.1f%%");
        break;
    case FloatFormat::PercentageTwoDecimalWithSign:
        FormatPercentage(text, value, "%+.2f%%");
        break;
    case FloatFormat::PercentageThreeDecimalWithSign:
        FormatPercentage(text, value, "%+.3f%%");
        break;
    case FloatFormat::Floor:
        FormatWhole(text, std::floor(value), false);
        break;
    case FloatFormat::FloorWithSign:
        FormatWhole(text, std::floor(value), true);
        break;
    case FloatFormat::Roof:
        FormatWhole(text, std::ceil(value), false);
        break;
    case FloatFormat::RoofWithSign:
        FormatWhole(text, std::ceil(value), true);
        break;
    case FloatFormat::RoundZeroDecimal:
        FormatWhole(text, Round(value), false);
        break;
    case FloatFormat::RoundZeroDecimalWithSign:
        FormatWhole(text, Round(value), true);
        break;
    case FloatFormat::RoundOneDecimal:
        FormatDecimals(text, value, 1, false);
        break;
    case FloatFormat::RoundOneDecimalWithSign:
        FormatDecimals(text, value, 1, true);
        break;
    case FloatFormat::RoundTwoDecimal:
        FormatDecimals(text, value, 2, false);
        break;
    case FloatFormat::RoundTwoDecimalWithSign:
        FormatDecimals(text, value, 2, true);
        break;
    case FloatFormat::RoundThreeDecimal:
        FormatDecimals(text, value, 3, false);
        break;
    case FloatFormat::RoundThreeDecimalWithSign:
        FormatDecimals(text, value, 3, true);
        break;
    default:
        ASSERT(false);
        break;
    }
    return text;
}

FloatText Float::ToStringWithPrecision(float value, int32_t precision)
{
    ASSERT(precision >= 0);
    ScopedCLocale cLocale;
    FloatText text;
    text.Format("%.*f", static_cast<int>(precision), static_cast<double>(value));
    return text;
}

bool Float::FromString(FloatFormat format, const char* text, float& value)
{
    switch (format)
    {
    case FloatFormat::Default:
    {
        const double parsed = strtod_l(text, nullptr, GetCLocale());
        value = static_cast<float>(parsed);
        if (parsed == 0.0)
            return IsZeroText(text);
        return true;
    }
    case FloatFormat::Bits:
    {
        long parsed = strtol_l(text, nullptr, 10, GetCLocale());
        if (parsed > INT32_MAX)
            parsed = INT32_MAX;
        if (parsed < INT32_MIN)
            parsed = INT32_MIN;
        const auto bits = static_cast<int32_t>(parsed);
        std::memcpy(&value, &bits, sizeof(value));
        return true;
    }
    default:
        // Reading no value is no success, so the caller never takes the old value as read.
        ASSERT(false);
        return false;
    }
}
