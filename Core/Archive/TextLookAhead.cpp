/*
 * Keeps one copy of the stream's remaining bytes and answers questions about later lines without
 * moving the stream. Take must succeed first; until then the copy is empty and lookups find
 * nothing. Callers use stream positions, while the copy and the record lists use offsets from
 * base.
 */
#include "Core/Archive/TextLookAhead.h"

#include "Core/File/Stream.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstring>

TextLookAhead::TextLookAhead(int32_t _lineCapacity)
    : lineCapacity(_lineCapacity)
{
}

TextLookAhead::~TextLookAhead()
{
    delete[] bytes;
}

bool TextLookAhead::Take(Stream& stream)
{
    if (isTaken)
        return bytes != nullptr;
    // Set before the attempt, so a failed copy is not tried again.
    isTaken = true;
    base = stream.GetReadPosition();
    const uint32_t remaining = stream.GetReadRemaining();
    if (remaining == 0)
        return false;
    bytes = TryNewArray<uint8_t>(remaining);
    if (!ASSERT_AS(bytes != nullptr, "bytes != NULL"))
        return false;
    if (!ASSERT(stream.Peek(bytes, remaining)))
    {
        delete[] bytes;
        bytes = nullptr;
        return false;
    }
    size = remaining;
    return true;
}

TextArchiveLine TextLookAhead::LineAt(uint32_t position) const
{
    if (!IsInCopy(position))
        return TextArchiveLine();
    // With base 100, position 130 is offset 30, and a next of 42 goes back as 142.
    TextArchiveLine line = TextArchiveLine::At(bytes, size, position - base, lineCapacity);
    line.labelOffset += base;
    line.next += base;
    return line;
}

bool TextLookAhead::FindInRecord(const char* label, size_t labelLength, uint32_t position, int32_t depth,
                                 uint32_t& found)
{
    if (!IsInCopy(position) || !ASSERT(depth >= 0 && depth <= TextArchiveLine::kMaxTabs))
        return false;
    TextRecordLabels& record = records[depth];
    const uint32_t offset = position - base;
    // The list kept for this depth is rebuilt only when the position lies outside the record it
    // covers.
    if (!record.Covers(offset))
        record.Gather(bytes, size, offset, depth, lineCapacity);
    uint32_t lineStart = 0;
    if (!record.Find(bytes, label, labelLength, offset, lineStart))
        return false;
    found = base + lineStart;
    return true;
}
