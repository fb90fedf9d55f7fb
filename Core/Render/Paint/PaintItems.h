// The storage of one kind of paint record: a fixed number of records held in
// place, filled during the window walk and emptied by the painter at the
// start of each frame, so painting never allocates. A full pool drops the
// request: not an error, but worth one line in the log for the whole run.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T, int N>
class PaintItems
{
public:
    // name is not copied: pass a literal.
    explicit PaintItems(const char* _name)
        : name(_name)
    {
    }

    // The new record's index, or -1 when the pool is full (the first time with a warning).
    int32_t Add(const T& record)
    {
        T* slot = AddSlot();
        if (slot == nullptr)
            return -1;
        *slot = record;
        return items.Count() - 1;
    }

    // The new last slot as the previous frame left it, for the caller to fill in place (a text
    // keeps its buffer so), or null when the pool is full (the first time with a warning).
    T* AddSlot()
    {
        if (!items.CanPushBack())
        {
            if (!hasWarned)
            {
                OUTPUT_PRINT("*** Warning: PaintItems(%s) has run out of storage space. ***", name);
                hasWarned = true;
            }
            return nullptr;
        }
        T* slot = &items.PushBack();
        if (items.Count() > highWaterMark)
            highWaterMark = items.Count();
        return slot;
    }

    T& At(int32_t index) { return items[index]; }
    const T& At(int32_t index) const { return items[index]; }

    // Keeps the high-water mark and the warning given.
    void Clear() { items.Clear(); }

    int32_t Count() const { return items.Count(); }
    static constexpr int32_t Capacity() { return N; }
    // The largest count ever reached.
    int32_t HighWaterMark() const { return highWaterMark; }
    const char* Name() const { return name; }

private:
    const char* name;
    int32_t highWaterMark = 0;
    bool hasWarned = false;
    FixedVector<T, N> items;
};
