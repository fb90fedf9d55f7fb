// An enumeration field archived as its number with the range hint -1 .. count - 1, for records
// whose packed form (match packets) keeps only the bits the range needs. A number the
// enumeration does not have is read as Invalid, with a report, before anything uses it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

template <NamedEnum E>
IntFormat EnumIntFormat(E value)
{
    return IntFormat::InRange(-1, GetEnumNames(value).count - 1);
}

template <NamedEnum E>
void ReadEnumInt(Archive& archive, const char* label, E& value)
{
    const IntFormat format = EnumIntFormat(value);
    int32_t number = -1;
    archive.ReadInt(label, number, format);
    if (number < format.minValue || number > format.maxValue)
    {
        archive.ReportErrorFormat("%s holds %d, which its enumeration does not have", label, number);
        number = -1;
    }
    value = static_cast<E>(number);
}

template <NamedEnum E>
void WriteEnumInt(Archive& archive, const char* label, E value)
{
    const int32_t number = static_cast<int32_t>(value);
    archive.WriteInt(label, number, EnumIntFormat(value));
}
