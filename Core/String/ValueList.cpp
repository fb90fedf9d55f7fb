/*
 * Converts arrays of floats or 32-bit integers to and from one comma-separated text. The public
 * functions pass straight to two templates, WriteElements and ReadElements, whose option argument
 * picks the element overload: a FloatFormat for floats, a plain int32_t placeholder for integers.
 * Both directions work in the caller's buffer, so its earlier contents are lost. Reading walks
 * tokens over that buffer and reports a failure through the archive.
 */
#include "Core/String/ValueList.h"

#include "Core/Archive/Archive.h"
#include "Core/String/StringLib.h"
#include "Core/String/StringTokenize.h"
#include "Core/Type/Float.h"

#include <cstdlib>

namespace
{
constexpr int kTokenCapacity = 256;
constexpr int kValueListMessageCapacity = 256;

bool ParseElement(const char* text, float& value, FloatFormat floatFormat)
{
    return Float::FromString(floatFormat, text, value);
}

// atoi's reading (blanks, sign, digits up to the first other character) held to 32 bits;
// a 0 counts only when the text is a written zero.
bool ParseElement(const char* text, int32_t& value, int32_t)
{
    // strtol saturates at the limits of long, so the clamps below also catch texts too long for
    // it: "3000000000" becomes 2147483647.
    long parsed = std::strtol(text, nullptr, 10);
    if (parsed > INT32_MAX)
        parsed = INT32_MAX;
    if (parsed < INT32_MIN)
        parsed = INT32_MIN;
    // strtol gives 0 both for "0" and for a text without digits; IsStringZero tells them apart.
    // "12abc" passes as 12.
    if (parsed == 0 && !IsStringZero(text))
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

void AppendElement(ValueListBuffer& valueBuffer, float value, FloatFormat floatFormat)
{
    StringAppend(valueBuffer.GetBuffer(), kValueListCapacity, Float::ToString(value, floatFormat));
}

void AppendElement(ValueListBuffer& valueBuffer, int32_t value, int32_t)
{
    // The longest result, "-2147483648", has 11 characters and fits the 16.
    StringAppend(valueBuffer.GetBuffer(), kValueListCapacity, FixedString<16>("%d", value));
}

template <typename T, typename Option>
void WriteElements(ValueListBuffer& valueBuffer, const T* values, int32_t count, Option option)
{
    // Elements are appended, so the buffer has to start empty. A count of 0 leaves it so.
    valueBuffer.Clear();
    for (int32_t i = 0; i < count; ++i)
    {
        if (i > 0)
            StringAppend(valueBuffer.GetBuffer(), kValueListCapacity, ", ");
        AppendElement(valueBuffer, values[i], option);
    }
}

// A list is refused after its line is read: the report names that line, where the list is.
void ReportListFailure(Archive& archive, const FixedString<kValueListMessageCapacity>& message)
{
    archive.ReportRefusedValueFormat("%s", message.GetBuffer());
}

template <typename T, typename Option>
bool ReadElements(Archive& archive, ValueListBuffer& valueBuffer, const char* text, T* values, int32_t count,
                  Option option)
{
    // The archive may hand over the text already in its value buffer.
    if (text != valueBuffer.GetBuffer())
        valueBuffer = text;
    StringTokenize tokens(valueBuffer.GetBuffer(), ",");
    for (int32_t i = 0; i < count; ++i)
    {
        // i is also the number of values stored so far: "1, 2" read with a count of 3 reports 3
        // expected and 2 found.
        if (!tokens.HasToken())
        {
            ReportListFailure(archive, FixedString<kValueListMessageCapacity>(
                                           "Read array failure. %d elements expected. Only %d found.", count, i));
            return false;
        }
        // Trimming works on a copy, so the failure message below can still show the token as it
        // was read.
        FixedString<kTokenCapacity> element(tokens.GetToken());
        StringTrimLeading(element.GetBuffer(), kTokenCapacity);
        StringTrimTrailing(element.GetBuffer(), kWhitespaceCharacters);
        // Parsed into a local first, so a refused element leaves values[i] untouched.
        T value{};
        if (!ParseElement(element, value, option))
        {
            ReportListFailure(archive, FixedString<kValueListMessageCapacity>("Read array failure. Failed to parse: %s",
                                                                              tokens.GetToken()));
            return false;
        }
        values[i] = value;
        tokens.Next();
    }
    // All count values are already stored when a surplus token makes the read fail.
    if (tokens.HasToken())
    {
        ReportListFailure(archive, FixedString<kValueListMessageCapacity>(
                                       "Read array failure. %d elements expected. Too many found.", count));
        return false;
    }
    return true;
}
}

void WriteValueList(ValueListBuffer& valueBuffer, const float* values, int32_t count, FloatFormat floatFormat)
{
    WriteElements(valueBuffer, values, count, floatFormat);
}

void WriteValueList(ValueListBuffer& valueBuffer, const int32_t* values, int32_t count)
{
    WriteElements(valueBuffer, values, count, 0);
}

bool ReadValueList(Archive& archive, ValueListBuffer& valueBuffer, const char* text, float* values, int32_t count,
                   FloatFormat floatFormat)
{
    return ReadElements(archive, valueBuffer, text, values, count, floatFormat);
}

bool ReadValueList(Archive& archive, ValueListBuffer& valueBuffer, const char* text, int32_t* values, int32_t count)
{
    return ReadElements(archive, valueBuffer, text, values, count, 0);
}
