#include "Core/Archive/TextArchiveLine.h"

#include <cstring>

TextArchiveLine TextArchiveLine::At(const uint8_t* bytes, uint32_t size, uint32_t start, int32_t lineCapacity)
{
    TextArchiveLine line;
    const uint32_t maxLength = lineCapacity > 1 ? static_cast<uint32_t>(lineCapacity - 1) : 1u;
    uint32_t position = start;
    uint32_t length = 0;
    while (position < size)
    {
        const uint8_t c = bytes[position++];
        if (c == '\r')
        {
            // The reader takes the byte after a carriage return whatever it is, and reports it when it is no line feed.
            if (position < size)
                ++position;
            break;
        }
        if (c == '\n')
            break;
        if (++length >= maxLength)
            break;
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
    const uint8_t* labelEnd = c;
    while (labelEnd < end && *labelEnd != ' ')
        ++labelEnd;
    line.label = c;
    line.labelLength = static_cast<uint32_t>(labelEnd - c);
    line.labelOffset = start + static_cast<uint32_t>(c - begin);
    return line;
}

bool TextArchiveLine::IsLabelled(const char* text, size_t textLength) const
{
    return textLength > 0 && labelLength == textLength && std::memcmp(label, text, textLength) == 0;
}
