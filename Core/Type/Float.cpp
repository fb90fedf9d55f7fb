#include "Core/Type/Float.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// Every digit a float has after the point (its smallest step is 2^-149); a longer
// precision adds only zeros.
constexpr int32_t kExactFractionDigits = 150;

// printf's "%.*f" (with '+' for withSign), always with a '.' whatever the locale.
void FormatFixed(FloatText& text, double value, int32_t decimals, bool withSign, const char* suffix = "")
{
    const int32_t exactDecimals = decimals < kExactFractionDigits ? decimals : kExactFractionDigits;
    // A sign, 39 digits before the point, the point, the decimals, the padding and the suffix.
    char digits[kFloatTextCapacity + kExactFractionDigits + 64];
    char* position = digits;
    if (withSign && !std::signbit(value))
        *position++ = '+';
    char* const end = digits + sizeof(digits) - 8;
    position = std::to_chars(position, end, value, std::chars_format::fixed, exactDecimals).ptr;
    // Zeros past the exact digits, as many as could still show in the text.
    for (int32_t i = exactDecimals; i < decimals && position < end; ++i)
        *position++ = '0';
    std::strcpy(position, suffix);
    text.Format("%s", digits);
}

// The exponent a number's first significant digit stands at, in the number's base
// (decimal digits, or hexadecimal digits times four), roughly: positive when it is
// too large for a double, negative when too small.
int64_t EstimateMagnitude(const char* digits, bool isHex)
{
    auto isDigit = [isHex](char c) {
        return isHex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c >= '0' && c <= '9';
    };
    const int64_t digitWeight = isHex ? 4 : 1;
    int64_t magnitude = 0;
    bool significant = false;
    const char* c = digits;
    for (; isDigit(*c); ++c)
    {
        significant = significant || *c != '0';
        if (significant)
            magnitude += digitWeight;
    }
    if (*c == '.')
    {
        for (++c; isDigit(*c); ++c)
        {
            if (significant)
                break;
            if (*c != '0')
                significant = true;
            else
                magnitude -= digitWeight;
        }
        while (isDigit(*c))
            ++c;
    }
    if ((isHex && (*c == 'p' || *c == 'P')) || (!isHex && (*c == 'e' || *c == 'E')))
    {
        ++c;
        const bool negative = *c == '-';
        if (*c == '+' || *c == '-')
            ++c;
        int64_t exponent = 0;
        // An exponent too long for the count is far beyond any double either way.
        if (std::from_chars(c, c + std::strlen(c), exponent).ec == std::errc::result_out_of_range)
            exponent = std::numeric_limits<int32_t>::max();
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// Moves past the leading white space and one sign, as the C library's readers do;
// true when the sign is a minus.
bool SkipSpaceAndSign(const char*& text)
{
    while (IsAsciiSpace(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-')
        ++text;
    return negative;
}

// strtod's reading of a text in the C locale: white space, a sign, then a decimal
// number, a "0x" hexadecimal one, "inf", "infinity" or "nan"; the rest is ignored.
// A value beyond a double's range is infinity, one below it zero.
double ReadDouble(const char* text)
{
    const bool negative = SkipSpaceAndSign(text);
    // from_chars would take a sign of its own.
    if (*text == '+' || *text == '-')
        return 0.0;
    const bool isHex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = isHex ? text + 2 : text;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(digits, digits + std::strlen(digits), value,
                                                          isHex ? std::chars_format::hex : std::chars_format::general);
    // No number at all reads as a plain zero, whatever sign went before.
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    if (result.ec == std::errc::result_out_of_range)
        value = EstimateMagnitude(digits, isHex) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// strtol's reading of a decimal text, kept within the int32 range.
int32_t ReadInt32(const char* text)
{
    const bool negative = SkipSpaceAndSign(text);
    uint64_t magnitude = 0;
    const std::from_chars_result result = std::from_chars(text, text + std::strlen(text), magnitude);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    const uint64_t limit = negative ? uint64_t{1} << 31 : INT32_MAX;
    if (result.ec == std::errc::result_out_of_range || magnitude > limit)
        magnitude = limit;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

// Halves go up, also below zero: -2.5 rounds to -2. Float arithmetic throughout.
float RoundHalfUp(float value)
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
    return RoundHalfUp(value * scale) / scale;
}

// The "%f" text without its trailing zeros, ending in a digit after the point.
void FormatDefault(FloatText& text, float value)
{
    FormatFixed(text, static_cast<double>(value), 6, false);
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

void FormatPercentage(FloatText& text, float value, int32_t decimals, bool withSign)
{
    FormatFixed(text, static_cast<double>(value) * 100.0, decimals, withSign, "%");
}

void FormatWhole(FloatText& text, float wholeValue, bool withSign)
{
    FormatFixed(text, static_cast<double>(wholeValue), 0, withSign);
}

void FormatDecimals(FloatText& text, float value, int32_t decimals, bool withSign)
{
    const float rounded = RoundToDecimals(value, decimals);
    FormatFixed(text, static_cast<double>(rounded), decimals, withSign);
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
        FormatPercentage(text, value, 0, false);
        break;
    case FloatFormat::PercentageOneDecimal:
        FormatPercentage(text, value, 1, false);
        break;
    case FloatFormat::PercentageTwoDecimal:
        FormatPercentage(text, value, 2, false);
        break;
    case FloatFormat::PercentageThreeDecimal:
        FormatPercentage(text, value, 3, false);
        break;
    case FloatFormat::PercentageZeroDecimalWithSign:
        FormatPercentage(text, value, 0, true);
        break;
    case FloatFormat::PercentageOneDecimalWithSign:
        FormatPercentage(text, value, 1, true);
        break;
    case FloatFormat::PercentageTwoDecimalWithSign:
        FormatPercentage(text, value, 2, true);
        break;
    case FloatFormat::PercentageThreeDecimalWithSign:
        FormatPercentage(text, value, 3, true);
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
        FormatWhole(text, RoundHalfUp(value), false);
        break;
    case FloatFormat::RoundZeroDecimalWithSign:
        FormatWhole(text, RoundHalfUp(value), true);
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
    // A negative precision is printf's default of six.
    FloatText text;
    FormatFixed(text, static_cast<double>(value), ASSERT(precision >= 0) ? precision : 6, false);
    return text;
}

bool Float::FromString(FloatFormat format, const char* text, float& value)
{
    switch (format)
    {
    case FloatFormat::Default:
    {
        const double parsed = ReadDouble(text);
        value = static_cast<float>(parsed);
        if (parsed == 0.0)
            return IsZeroText(text);
        return true;
    }
    case FloatFormat::Bits:
    {
        const int32_t bits = ReadInt32(text);
        std::memcpy(&value, &bits, sizeof(value));
        return true;
    }
    default:
        // Reading no value is no success, so the caller never takes the old value as read.
        ASSERT(false);
        return false;
    }
}
