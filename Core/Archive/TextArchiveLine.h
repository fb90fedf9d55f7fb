// One line of a text archive as it lies in a block of bytes, cut where the
// stream's line reader cuts it (Stream::ReadLine), so that a look at the lines
// ahead and the reads that follow agree on where every line starts. The label
// is the first word after the indentation, as the archive's reads take it.
#pragma once

#include <cstddef>
#include <cstdint>

struct TextArchiveLine
{
    // The writer indents a line by its record depth, with at most this many tabs.
    static constexpr int32_t kMaxTabs = 10;

    // The line that begins at offset start of size bytes; lineCapacity is the buffer size the line
    // reader is given, which cuts a longer line into pieces.
    static TextArchiveLine At(const uint8_t* bytes, uint32_t size, uint32_t start, int32_t lineCapacity);

    bool HasLabel() const { return labelLength > 0; }
    bool IsLabelled(const char* text, size_t textLength) const;

    const uint8_t* label = nullptr; // not terminated: labelLength bytes
    uint32_t labelLength = 0;       // 0 on a line of blanks only
    uint32_t labelOffset = 0;       // where the label begins, as an offset like start
    uint32_t next = 0;              // where the line after it begins
    int32_t tabs = 0;               // the leading tabs
};
