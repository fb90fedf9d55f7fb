// Steps of a record's field list (ArchiveFieldIo.h) whose two directions are not one call each:
// overloads on the reader and the writer, called from the list as Step(io, ...). A derived reader
// or writer (the game's) finds them too. The forms are those of the archive's own counted lists
// (CountedElements.h), so the bytes are the same as where a record wrote them by hand.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>
#include <optional>

// A record kept only while a flag says so: the writer stores whether it is held and then it; the
// reader makes it (keeping one already held) or drops it as the flag says.
template <typename T>
void VisitOptionalObject(FieldReader& io, const char* flagLabel, const char* label, std::optional<T>& value)
{
    bool isHeld = false;
    io.Bool(flagLabel, isHeld);
    if (!isHeld)
    {
        value.reset();
        return;
    }
    if (!value)
        value.emplace();
    io.Object(label, *value);
}

template <typename T>
void VisitOptionalObject(FieldWriter& io, const char* flagLabel, const char* label, std::optional<T>& value)
{
    bool isHeld = value.has_value();
    io.Bool(flagLabel, isHeld);
    if (isHeld)
        io.Object(label, *value);
}

// A count as a counted list stores it (Archive::ReadElementCount refuses a negative one, one above
// options.largestCount and one above the data left, as 0).
inline void VisitElementCount(FieldReader& io, const char* label, int32_t& count, const ElementCountOptions& options)
{
    io.archive.ReadElementCount(label, count, options);
}

inline void VisitElementCount(FieldWriter& io, const char* label, int32_t& count, const ElementCountOptions& options)
{
    io.archive.WriteElementCount(label, count, options);
}

// The count, then visitElement(i) for i from 0. The writer stores count; the reader takes the count
// from the data, asks acceptCount(count) (false: nothing is read) and stops at the element during
// which the archive failed (ReadCountedElements). Returns the elements visited whole: a reader that
// made room for the element the archive failed in drops it by this.
template <typename AcceptCount, typename VisitElement>
int32_t VisitCountedElements(FieldReader& io, const char* countLabel, const ElementCountOptions& options, int32_t,
                             AcceptCount&& acceptCount, VisitElement&& visitElement)
{
    int32_t index = 0;
    return ReadCountedElements(io.archive, countLabel, options, acceptCount, [&] { visitElement(index++); });
}

template <typename AcceptCount, typename VisitElement>
int32_t VisitCountedElements(FieldWriter& io, const char* countLabel, const ElementCountOptions& options, int32_t count,
                             AcceptCount&&, VisitElement&& visitElement)
{
    WriteCountedElements(io.archive, countLabel, count, options, visitElement);
    return count;
}

// A table of slotCount slots stored as the count of its occupied slots, then one entry per occupied
// slot in slot order. The writer visits visitEntry(slot) for each slot isOccupied(slot) holds; the
// reader visits visitEntry(-1) per entry, and the entry reads which slot it fills and fills it (or
// refuses it). acceptCount as for VisitCountedElements.
template <typename IsOccupied, typename AcceptCount, typename VisitEntry>
void VisitOccupiedSlots(FieldReader& io, const char* countLabel, const ElementCountOptions& options, int32_t,
                        IsOccupied&&, AcceptCount&& acceptCount, VisitEntry&& visitEntry)
{
    ReadCountedElements(io.archive, countLabel, options, acceptCount, [&] { visitEntry(-1); });
}

template <typename IsOccupied, typename AcceptCount, typename VisitEntry>
void VisitOccupiedSlots(FieldWriter& io, const char* countLabel, const ElementCountOptions& options, int32_t slotCount,
                        IsOccupied&& isOccupied, AcceptCount&&, VisitEntry&& visitEntry)
{
    int32_t count = 0;
    for (int32_t slot = 0; slot < slotCount; ++slot)
        count += isOccupied(slot) ? 1 : 0;
    int32_t slot = 0;
    WriteCountedElements(io.archive, countLabel, count, options, [&](int32_t) {
        while (!isOccupied(slot))
            ++slot;
        visitEntry(slot++);
    });
}

// "width", "height", then every cell column by column under "element" (ReadDynamicGrid, which
// refuses a size out of range or beyond the data left).
template <typename T>
void VisitDynamicGrid(FieldReader& io, DynamicGrid<T>& grid)
{
    ReadDynamicGrid(io.archive, grid);
}

template <typename T>
void VisitDynamicGrid(FieldWriter& io, DynamicGrid<T>& grid)
{
    int32_t width = grid.Width();
    int32_t height = grid.Height();
    io.Int("width", width);
    io.Int("height", height);
    for (int32_t x = 0; x < width; ++x)
    {
        for (int32_t y = 0; y < height; ++y)
            ArchiveElement<T>::Write(io.archive, "element", grid[x + y * width]);
    }
}

// Element v under the name of value v of the enumeration E, in value order, without a count
// (ReadEnumIndexedArray): a table with one entry per kind.
template <typename E, typename T, int N>
void VisitEnumIndexedArray(FieldReader& io, FixedArray<T, N>& array)
{
    ReadEnumIndexedArray<E>(io.archive, array);
}

template <typename E, typename T, int N>
void VisitEnumIndexedArray(FieldWriter& io, FixedArray<T, N>& array)
{
    WriteEnumIndexedArray<E>(io.archive, array);
}

// Any count is taken: the counted list's own checks are enough.
inline bool AcceptAnyCount(int32_t)
{
    return true;
}
