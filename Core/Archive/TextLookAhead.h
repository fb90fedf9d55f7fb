// The lines ahead of a text archive's read position. A read that meets a label
// it did not ask for must see past the next line, which a stream cannot show
// without copying: the rest of the stream is copied once, the first time, and
// serves every later look, since the stream only moves forward and its bytes
// do not change. Each record depth keeps the labels of the record last looked
// into there.
#pragma once

#include "Core/Archive/TextArchiveLine.h"
#include "Core/Archive/TextRecordLabels.h"
#include "Core/Type/FixedArray.h"

#include <cstddef>
#include <cstdint>

class Stream;

class TextLookAhead
{
public:
    // lineCapacity: the buffer size the archive gives the stream's line reader.
    explicit TextLookAhead(int32_t lineCapacity);
    ~TextLookAhead();
    TextLookAhead(const TextLookAhead&) = delete;
    TextLookAhead& operator=(const TextLookAhead&) = delete;

    // Copies what the stream has left, the first time only; false when the copy could not be made.
    bool Take(Stream& stream);
    // The line at a read position of the stream (an empty one outside the copy).
    TextArchiveLine LineAt(uint32_t position) const;
    // The read position of the first line at or after position labelled label (of labelLength
    // characters) and indented by depth
    // tabs (0 to TextArchiveLine::kMaxTabs), before the record that holds position ends: a line
    // indented less, a line without a label or the end of the data.
    bool FindInRecord(const char* label, size_t labelLength, uint32_t position, int32_t depth, uint32_t& found);

private:
    bool IsInCopy(uint32_t position) const { return position >= base && position - base < size; }

    int32_t lineCapacity;
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    uint32_t base = 0; // the read position of bytes[0]
    bool isTaken = false;
    FixedArray<TextRecordLabels, TextArchiveLine::kMaxTabs + 1> records;
};
