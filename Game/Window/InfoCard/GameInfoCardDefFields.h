// Lengths of the card's definitions that only make sense at zero or more: a negative size, gap,
// line height, wrapping width or icon size would give a card of negative width or height, so a
// read refuses one where it stands in the file (reported at the value) and keeps 0. So it does
// with a length beyond any screen, whose sums would overflow the card's layout.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Size.h"

#include <cstdint>

// Layout pixels: eight times the widest reference resolution a card is drawn for.
constexpr int32_t kMaxInfoCardLength = 8 * 1920;

inline bool IsInfoCardLength(int32_t value)
{
    return value >= 0 && value <= kMaxInfoCardLength;
}

template <typename Fields>
void VisitNonNegativeInt(Fields& fields, const char* label, int32_t& value)
{
    fields.Int(label, value);
    if constexpr (Fields::IsReading())
    {
        if (!IsInfoCardLength(value))
        {
            fields.archive.ReportRefusedValueFormat("%s must lie in 0 to %d: %d read, 0 kept", label,
                                                    kMaxInfoCardLength, value);
            value = 0;
        }
    }
}

template <typename Fields>
void VisitNonNegativeSize(Fields& fields, const char* label, Size& value)
{
    fields.Size(label, value);
    if constexpr (Fields::IsReading())
    {
        if (!IsInfoCardLength(value.width) || !IsInfoCardLength(value.height))
        {
            fields.archive.ReportRefusedValueFormat("%s must lie in 0 to %d: %d, %d read, 0 kept", label,
                                                    kMaxInfoCardLength, value.width, value.height);
            if (!IsInfoCardLength(value.width))
                value.width = 0;
            if (!IsInfoCardLength(value.height))
                value.height = 0;
        }
    }
}
