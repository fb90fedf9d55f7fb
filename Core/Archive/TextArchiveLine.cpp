#include "Core/Archive/TextArchiveLine.h"

#include <cstring>

TextArchiveLine TextArchiveLine::At(const uint8_t* bytes, uint32_t size, uint32_t start, int32_t lineCapacity)
{
    TextArchiveLine line;
    const uint32_t maxLength = lineCapacity > 1 ? static_cast<uint32_t>(lineCapacity - 1) : 1u;
    // The line ends at its first carriage return or line feed, or where the reader's buffer is full.
    const uint32_t left = start < size ? size - start : 0;
    const uint32_t span = left < maxLength ? left : maxLength;
    const uint8_t* const first = bytes + start;
    const void* carriageReturn = span > 0 ? std::memchr(first, '\r', span) : nullptr;
    const uint32_t searched =
        carriageReturn != nullptr ? static_cast<uint32_t>(static_cast<const uint8_t*>(carriageReturn) - first) : span;
    const void* lineFeed = searched > 0 ? std::memchr(first, '\n', searched) : nullptr;
    uint32_t length = span;
    uint32_t position = start + span;
    if (lineFeed != nullptr)
    {
        length = static_cast<uint32_t>(static_cast<const uint8_t*>(lineFeed) - first);
        position = start + length + 1;
    }
    else if (carriageReturn != nullptr)
    {
        length = searched;
        position = start + length + 1;
        // The reader takes the byte after a carriage return whatever it is, and reports it when it is no line feed.
        if (position < size)
            ++position;
    }
    line.next = position;

    // The reader holds the line as a C string: a zero byte ends what it sees.
    const uint8_t* const begin = bytes + start;
    const uint8_t* end = length > 0 ? static_cast<const uint8_t*>(std::memchr(begin, '\0', length)) : nullptr;
    if (end == nullptr)
        end = begin + length;
    const uint8_t* c = begin;
    while (c < end && *c == '\t')
        ++c;
    line.tabs = static_cast<int32_t>(c - begin);
    while (c < end && (*c == ' ' || *c == '\t'))
        ++c;
    while (end > c && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    const void* space = c < end ? std::memchr(c, ' ', static_cast<size_t>(end - c)) : nullptr;
    const uint8_t* const labelEnd = space != nullptr ? static_cast<const uint8_t*>(space) : end;
    line.label = c;
    line.labelLength = static_cast<uint32_t>(labelEnd - c);
    line.labelOffset = start + static_cast<uint32_t>(c - begin);
    return line;
}

bool TextArchiveLine::IsLabelled(const char* text, size_t textLength) const
{
    return textLength > 0 && labelLength == textLength && std::memcmp(label, text, textLength) == 0;
}
