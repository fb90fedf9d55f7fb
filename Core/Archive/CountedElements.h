// The one loop behind every counted list in an archive: an element count, then
// that many elements. Containers wrap it (ReadDynamicVector, ReadDynamicArray,
// ReadList and their writers); a list kept in a form of its own (a table read
// into a map) calls it directly.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

// The count and makeRoom of ReadCountedElements, then readRun(count), which reads the elements as
// one run (Archive::ReadIntRun) and returns the number read whole; not called for a count of 0.
template <typename MakeRoom, typename ReadRun>
int32_t ReadCountedRun(Archive& archive, const char* countLabel, const ElementCountOptions& options,
                       MakeRoom&& makeRoom, ReadRun&& readRun)
{
    int32_t count = 0;
    archive.ReadElementCount(countLabel, count, options);
    if (!makeRoom(count))
        return 0;
    return count > 0 ? readRun(count) : 0;
}

// Reads the count under countLabel through ReadElementCount, which reads a failed
// archive, a negative count, a count above options.largestCount or one above the
// bytes left as 0 (with a report, and the archive marked failed). Then
// makeRoom(count) sizes the container: false means the container could not take
// the count (an allocation failure or a count above its maximum, reported by it)
// and nothing is read. Then readElement() runs once per element until the count
// is read or the archive fails. Returns the number of elements read whole: the
// element being read when the archive failed is not among them.
template <typename MakeRoom, typename ReadElement>
int32_t ReadCountedElements(Archive& archive, const char* countLabel, const ElementCountOptions& options,
                            MakeRoom&& makeRoom, ReadElement&& readElement)
{
    return ReadCountedRun(archive, countLabel, options, makeRoom, [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
        {
            readElement();
            if (archive.HasFailed())
                return i;
        }
        return count;
    });
}

// The form ReadCountedElements reads: the count, then writeElement(i) for each index.
template <typename WriteElement>
void WriteCountedElements(Archive& archive, const char* countLabel, int32_t count, const ElementCountOptions& options,
                          WriteElement&& writeElement)
{
    archive.WriteElementCount(countLabel, count, options);
    for (int32_t i = 0; i < count; ++i)
        writeElement(i);
}
