// Enumerations of the order records archived as whole numbers within their ranges, one step of a
// record's field list (ArchiveFieldIo.h) for both directions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"

#include <cstdint>

// An enumeration archived as a whole number: a value outside minimum to maximum is reported at the
// archive's location and read as -1.
template <typename Enum>
void VisitRanged(FieldReader& io, const char* key, Enum& value, int32_t minimum, int32_t maximum)
{
    int32_t number = static_cast<int32_t>(value);
    io.archive.ReadInt(key, number, IntFormat::InRange(minimum, maximum));
    if (number < minimum || number > maximum)
    {
        io.archive.ReportErrorFormat("%s %d lies outside %d to %d.", key, number, minimum, maximum);
        number = -1;
    }
    value = static_cast<Enum>(number);
}

template <typename Enum>
void VisitRanged(FieldWriter& io, const char* key, Enum& value, int32_t minimum, int32_t maximum)
{
    const int32_t number = static_cast<int32_t>(value);
    io.archive.WriteInt(key, number, IntFormat::InRange(minimum, maximum));
}
