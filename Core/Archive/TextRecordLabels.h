// The labels of the lines one record has left at the record's own depth,
// gathered in one pass the first time a read in the record meets a label it
// did not ask for. Every later look for a label in the record is then a search
// in this list instead of another pass over its lines, so a record read with
// many stray or missing fields still costs time in proportion to its lines.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstddef>
#include <cstdint>

class TextRecordLabels
{
public:
    // Gathers the lines of size bytes from offset start to the record's end: the first line
    // indented by fewer than depth tabs or holding no label, or the end of the bytes. lineCapacity
    // as for TextArchiveLine::At.
    void Gather(const uint8_t* bytes, uint32_t size, uint32_t start, int32_t depth, int32_t lineCapacity);
    // Whether offset lies inside the gathered record, so that its lines ahead are known.
    bool Covers(uint32_t offset) const { return offset >= start && offset < end; }
    // The start of the first line at or after offset, at the record's depth, labelled label (of
    // labelLength bytes). bytes are the ones gathered from.
    bool Find(const uint8_t* bytes, const char* label, size_t labelLength, uint32_t offset, uint32_t& lineStart) const;

private:
    struct Entry
    {
        uint32_t labelOffset;
        uint32_t labelLength;
        uint32_t lineStart;
    };
    // Orders by label text, then by place in the record.
    static int32_t CompareLabels(const uint8_t* bytes, const Entry& entry, const char* label, size_t labelLength);

    DynamicVector<Entry> entries;
    uint32_t start = 0;
    uint32_t end = 0; // start == end: nothing gathered
};
