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
#include "Core/Utility/Output.h"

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

// A value read into a copy and taken only when accept(copy) holds (accept reports what it refuses),
// so damaged data leaves the record as it was; the writer visits the value itself. Returns whether
// a value read was taken (the writer: false).
template <typename T, typename VisitValue, typename Accept>
bool VisitCheckedCopy(FieldReader&, T& value, VisitValue&& visitValue, Accept&& accept)
{
    T read = value;
    visitValue(read);
    if (!accept(static_cast<const T&>(read)))
        return false;
    value = read;
    return true;
}

template <typename T, typename VisitValue, typename Accept>
bool VisitCheckedCopy(FieldWriter&, T& value, VisitValue&& visitValue, Accept&&)
{
    visitValue(value);
    return false;
}

// A value stored in another form than the record holds it: the writer visits stored(), made from the
// record; the reader visits readInto (what a field absent from the data leaves) and hands what it
// read to take, which makes the record's own form of it.
template <typename T, typename Stored, typename VisitValue, typename Take>
void VisitStoredForm(FieldReader&, T readInto, Stored&&, VisitValue&& visitValue, Take&& take)
{
    visitValue(readInto);
    take(static_cast<const T&>(readInto));
}

template <typename T, typename Stored, typename VisitValue, typename Take>
void VisitStoredForm(FieldWriter&, T, Stored&& stored, VisitValue&& visitValue, Take&&)
{
    T value = stored();
    visitValue(value);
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

// A count stored as a plain integer, as older records store theirs, rather than in a counted list's form.
struct PlainCount
{
};

// Elements visited after a count read: takeCount(count) sizes the record for the count (reporting
// one it refuses) and answers how many elements follow, every one of which is visited, failed
// archive or not.
template <typename TakeCount, typename VisitElement>
void VisitTakenElements(int32_t count, TakeCount&& takeCount, VisitElement&& visitElement)
{
    const int32_t taken = takeCount(count);
    for (int32_t i = 0; i < taken; ++i)
        visitElement(i);
}

// The count, then visitElement(i) for each element, where the record's own rule says what a count
// read means: the writer stores count and visits that many; the reader reads a count and visits
// the elements takeCount answers for it (VisitTakenElements). The count is stored in a counted
// list's form (with options) or as a plain integer (PlainCount).
template <typename TakeCount, typename VisitElement>
void VisitElementsByRule(FieldReader& io, const char* countLabel, const ElementCountOptions& options, int32_t,
                         TakeCount&& takeCount, VisitElement&& visitElement)
{
    int32_t count = 0;
    io.archive.ReadElementCount(countLabel, count, options);
    VisitTakenElements(count, takeCount, visitElement);
}

template <typename TakeCount, typename VisitElement>
void VisitElementsByRule(FieldReader& io, const char* countLabel, PlainCount, int32_t, TakeCount&& takeCount,
                         VisitElement&& visitElement)
{
    int32_t count = 0;
    io.Int(countLabel, count);
    VisitTakenElements(count, takeCount, visitElement);
}

template <typename TakeCount, typename VisitElement>
void VisitElementsByRule(FieldWriter& io, const char* countLabel, const ElementCountOptions& options, int32_t count,
                         TakeCount&&, VisitElement&& visitElement)
{
    WriteCountedElements(io.archive, countLabel, count, options, visitElement);
}

template <typename TakeCount, typename VisitElement>
void VisitElementsByRule(FieldWriter& io, const char* countLabel, PlainCount, int32_t count, TakeCount&&,
                         VisitElement&& visitElement)
{
    io.Int(countLabel, count);
    for (int32_t i = 0; i < count; ++i)
        visitElement(i);
}

// The rule of a count a record holds at most maximum of: one outside 0 .. maximum is refused with the
// report a fixed list's count gets, and the archive marked failed, as the elements after it cannot
// line up with the fields.
inline bool AcceptCountUpTo(Archive& archive, const char* label, int32_t count, int32_t maximum)
{
    if (count >= 0 && count <= maximum)
        return true;
    archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", label, count,
                              maximum);
    archive.MarkFailed();
    return false;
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

// The fields of the kind a record's type names, in line after the type: a type that names no kind
// (kind null) has none, which a read reports.
template <typename Kind>
void VisitNamedKind(FieldReader& io, Kind* kind)
{
    if (kind != nullptr)
        io.Inline(*kind);
    else
        ASSERT(false);
}

template <typename Kind>
void VisitNamedKind(FieldWriter& io, Kind* kind)
{
    if (kind != nullptr)
        io.Inline(*kind);
}
