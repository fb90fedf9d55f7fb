/*
 * Lists a record's labels once in sorted order, then finds them by binary search. Entries hold
 * offsets and no text, so Find needs the same bytes that Gather was given.
 */
#include "Core/Archive/TextRecordLabels.h"

#include "Core/Archive/TextArchiveLine.h"

#include <algorithm>
#include <cstring>

void TextRecordLabels::Gather(const uint8_t* bytes, uint32_t size, uint32_t gatherStart, int32_t depth,
                              int32_t lineCapacity)
{
    entries.Clear();
    uint32_t position = gatherStart;
    while (position < size)
    {
        const TextArchiveLine line = TextArchiveLine::At(bytes, size, position, lineCapacity);
        if (!line.HasLabel() || line.tabs < depth)
            break;
        // Deeper lines belong to the blocks nested under the record's own lines.
        if (line.tabs == depth)
            entries.PushBack(Entry{line.labelOffset, line.labelLength, position});
        position = line.next;
    }
    start = gatherStart;
    // This is where the line that stopped the loop starts, so Covers leaves that line out.
    end = position;
    std::sort(entries.begin(), entries.end(), [bytes](const Entry& lhs, const Entry& rhs) {
        const int32_t order =
            CompareLabels(bytes, lhs, reinterpret_cast<const char*>(bytes + rhs.labelOffset), rhs.labelLength);
        // Equal labels stay in line order, which the search for the first one at or after an
        // offset depends on.
        return order != 0 ? order < 0 : lhs.lineStart < rhs.lineStart;
    });
}

bool TextRecordLabels::Find(const uint8_t* bytes, const char* label, size_t labelLength, uint32_t offset,
                            uint32_t& lineStart) const
{
    const Entry* const found =
        std::lower_bound(entries.begin(), entries.end(), offset, [&](const Entry& entry, uint32_t from) {
            // Must order exactly as the sort does. With one label at lines starting at 10 and 40,
            // a search from 20 passes the first and returns 40.
            const int32_t order = CompareLabels(bytes, entry, label, labelLength);
            return order != 0 ? order < 0 : entry.lineStart < from;
        });
    if (found == entries.end() || CompareLabels(bytes, *found, label, labelLength) != 0)
        return false;
    lineStart = found->lineStart;
    return true;
}

int32_t TextRecordLabels::CompareLabels(const uint8_t* bytes, const Entry& entry, const char* label, size_t labelLength)
{
    const size_t entryLength = entry.labelLength;
    const int order = std::memcmp(bytes + entry.labelOffset, label, std::min(entryLength, labelLength));
    if (order != 0)
        return order;
    if (entryLength == labelLength)
        return 0;
    // When one label begins the other, the shorter sorts first: "ab" comes before "abc".
    return entryLength < labelLength ? -1 : 1;
}
