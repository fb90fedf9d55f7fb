#include "Core/Type/EnumNames.h"

#include "Core/Archive/Archive.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
const char* const kInvalidText = "Invalid";
}

bool IsEnumValueNamed(const EnumNames& table, int32_t value)
{
    return value >= 0 && value < table.count && table.names[value] != nullptr;
}

const char* GetEnumName(const EnumNames& table, int32_t value)
{
    if (IsEnumValueNamed(table, value))
        return table.names[value];
    if (value == -1 && table.invalidName != nullptr)
        return table.invalidName;
    ReportAssert(table.sourceFile, table.sourceLine, "false");
    return table.unnamedText;
}

int32_t FindEnumValue(const EnumNames& table, const char* text)
{
    // One report for a null text, not one per name compared.
    if (!ASSERT_AS(text != nullptr, "rhs != NULL"))
        return -1;
    // From 0 upwards: -1 is never searched, so "Invalid" matches no value even where -1 has that name.
    for (int32_t value = 0; value < table.count; ++value)
    {
        if (table.names[value] != nullptr && AreStringsEqual(table.names[value], text))
            return value;
    }
    return -1;
}

void ReadEnumValue(Archive& archive, const char* label, const EnumNames& table, int32_t& value)
{
    // A missing label leaves the text empty, which reads as -1 like an empty name.
    char text[kEnumTextCapacity] = {};
    // Every name of a table is shorter than the buffer, so a longer text names no value: it is
    // reported like any other unknown name (cut to the buffer), not asserted as a text cut short.
    const bool fits = archive.ReadStringIfFits(label, text, kEnumTextCapacity);
    text[kEnumTextCapacity - 1] = '\0';
    value = fits ? FindEnumValue(table, text) : -1;
    if (value == -1 && (!fits || (text[0] != '\0' && !AreStringsEqual(text, kInvalidText))))
        archive.ReportRefusedValueFormat("Invalid Enum String found: %s", text);
}

void WriteEnumValue(Archive& archive, const char* label, const EnumNames& table, int32_t value)
{
    char text[kEnumTextCapacity] = {};
    if (value != -1)
    {
        // A number without a name has none to copy (or an empty one): it is written as the empty
        // text, which reads back as -1.
        const char* name = GetEnumName(table, value);
        if (name != nullptr)
            StringCopy(text, sizeof(text), name);
    }
    archive.WriteString(label, text, kEnumTextCapacity);
}

void ReadEnumNumberValue(Archive& archive, const char* label, const EnumNames& table, int32_t& value)
{
    int32_t number = -1;
    archive.ReadInt(label, number, IntFormat::InRange(-1, table.count - 1));
    value = number;
    if (number < -1 || number >= table.count)
    {
        archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", label, number,
                                  table.count - 1);
        value = -1;
    }
    else if (number != -1 && !IsEnumValueNamed(table, number))
    {
        archive.ReportErrorFormat("%s names no value. %d read.", label, number);
        value = -1;
    }
}

void WriteEnumNumberValue(Archive& archive, const char* label, const EnumNames& table, int32_t value)
{
    archive.WriteInt(label, value, IntFormat::InRange(-1, table.count - 1));
}
