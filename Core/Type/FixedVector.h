// A bounded list: up to N elements held in place inside the owner, with a count
// of those in use. No allocation ever: all N slots exist for the vector's whole
// life, and pushes and erases only assign and move the count. Misuse is
// reported by assertion and skipped, so the count always stays in 0 .. N.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T, int N>
class FixedVector
{
    static_assert(N > 0, "a fixed vector holds at least one element");

public:
    FixedVector() = default;

    FixedVector(const FixedVector& source)
        : count(source.count)
    {
        for (int32_t i = 0; i < count; ++i)
            elements[i] = source.elements[i];
    }

    FixedVector& operator=(const FixedVector& source)
    {
        if (this == &source)
            return *this;
        count = source.count;
        for (int32_t i = 0; i < count; ++i)
            elements[i] = source.elements[i];
        return *this;
    }

    virtual ~FixedVector() = default;

    static constexpr int32_t MaxCount() { return N; }
    int32_t Count() const { return count; }
    bool CanPushBack() const { return count < N; }
    bool IsIndexValid(int32_t i) const { return i >= 0 && i < count; }

    T& operator[](int32_t i)
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[i];
    }

    const T& operator[](int32_t i) const
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[i];
    }

    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }

    // Positions are slot pointers; End() is the slot after the last live element.
    T* Begin() { return elements; }
    T* End() { return elements + count; }
    const T* Begin() const { return elements; }
    const T* End() const { return elements + count; }
    // For range-based for.
    T* begin() { return Begin(); }
    T* end() { return End(); }
    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }

    T* Find(const T& value)
    {
        T* i = Begin();
        while (i != End() && !(*i == value))
            ++i;
        return i;
    }

    const T* Find(const T& value) const { return const_cast<FixedVector*>(this)->Find(value); }
    bool Contains(const T& value) const { return Find(value) != End(); }

    // The new last slot, left as it is for the caller to fill in place; on a full
    // vector the dummy element after the "CanPushBack()" report.
    T& PushBack()
    {
        if (!ASSERT(CanPushBack()))
            return DummyElement<T>();
        ++count;
        return elements[count - 1];
    }

    T& PushBack(const T& value)
    {
        if (!ASSERT(CanPushBack()))
            return DummyElement<T>();
        // Copied before the count moves, in case value is a slot of this vector.
        elements[count] = value;
        ++count;
        return elements[count - 1];
    }

    // Pushes also when the value is already held, after the report.
    T& AddUnique(const T& newElement)
    {
        ASSERT(Find(newElement) == End());
        return PushBack(newElement);
    }

    // Null when the value is already held or the vector is full.
    T* TryAddUnique(const T& value)
    {
        if (Contains(value))
            return nullptr;
        if (!ASSERT(CanPushBack()))
            return nullptr;
        return &PushBack(value);
    }

    // Places value at slot index (0 .. count), moving the later elements up.
    void Insert(const T& value, int32_t index)
    {
        if (!ASSERT(CanPushBack()))
            return;
        if (!ASSERT_AS(index >= 0 && index <= count, "IsIndexValid(i)"))
            return;
        const T copy = value;
        ++count;
        for (int32_t i = count - 1; i > index; --i)
            elements[i] = elements[i - 1];
        elements[index] = copy;
    }

    // Erases the live element at position; returns the same position, which then
    // holds the next element. The slot that was last keeps its old value.
    T* Erase(T* position)
    {
        if (!ASSERT(count > 0))
            return position;
        if (!ASSERT_AS(position >= Begin() && position < End(), "IsIndexValid(i)"))
            return End();
        for (T* next = position + 1; next != End(); ++next)
            *(next - 1) = *next;
        --count;
        return position;
    }

    void Remove(const T& value)
    {
        T* i = Find(value);
        if (!ASSERT(i != End()))
            return;
        Erase(i);
    }

    bool TryRemove(const T& value)
    {
        T* i = Find(value);
        if (i == End())
            return false;
        Erase(i);
        return true;
    }

    void PopBack()
    {
        if (!ASSERT(count > 0))
            return;
        --count;
    }

    // Slots keep their contents.
    void Clear() { count = 0; }

    // Makes this vector a copy of source in a random order drawn from stream
    // (a RandomStream): c - 1 draws of IntInRange for c elements, none for one.
    template <typename Stream>
    void Shuffle(Stream& stream, const FixedVector& source)
    {
        FixedVector<int32_t, N> indices;
        for (int32_t i = 0; i < source.count; ++i)
            indices.PushBack(i);
        FixedVector result;
        while (indices.Count() > 0)
        {
            const int32_t remaining = indices.Count();
            const int32_t j = remaining == 1 ? 0 : stream.IntInRange(0, remaining - 1);
            const int32_t index = indices[j];
            indices.Erase(indices.Begin() + j);
            result.PushBack(source[index]);
        }
        *this = result;
    }

    // A copy in a random order drawn from stream, as Shuffle; this vector is unchanged.
    template <typename Stream>
    FixedVector Shuffled(Stream& stream) const
    {
        FixedVector result;
        result.Shuffle(stream, *this);
        return result;
    }

private:
    int32_t count = 0;
    T elements[N]{};
};

// The counted form: the count under countLabel, then that many elements each
// under itemLabel. The count is a plain integer, or, with boundedCount, an
// element count bounded to 0 .. N so that a packing archive stores it in that
// range. A count above N is reported and leaves the vector as it was; a
// negative count empties it and reads nothing.
template <typename T, int N>
void ReadFixedVector(Archive& archive, const char* countLabel, const char* itemLabel, FixedVector<T, N>& vector,
                     bool boundedCount = false)
{
    int32_t count = 0;
    if (boundedCount)
        archive.ReadElementCount(countLabel, count, ElementCountOptions{false, 0, N});
    else
        archive.ReadInt(countLabel, count);
    if (count > N)
    {
        archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", countLabel,
                                  count, N);
        // Later fields would come from the wrong bytes of a binary archive.
        archive.MarkFailed();
        return;
    }
    vector.Clear();
    if (count <= 0)
        return;
    ReadElementsInPlace(archive, itemLabel, vector.Begin(), count);
    for (int32_t i = 0; i < count; ++i)
        vector.PushBack();
}

// The counted form of data that may list more than the program keeps: a count above N is reported
// and only the first N elements remain. The others are read and dropped, so that the fields after
// the list are still read from their own place. Written back with WriteFixedVector (plain count).
template <typename T, int N>
void ReadFixedVectorKeepingFirst(Archive& archive, const char* countLabel, const char* itemLabel,
                                 FixedVector<T, N>& vector)
{
    vector.Clear();
    ReadCountedElements(
        archive, countLabel, ElementCountOptions{},
        [&](int32_t count) {
            if (count > N)
                archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.",
                                          countLabel, count, N);
            return true;
        },
        [&]() {
            if (vector.Count() < N)
            {
                ArchiveElement<T>::Read(archive, itemLabel, vector.PushBack());
                return;
            }
            T dropped{};
            ArchiveElement<T>::Read(archive, itemLabel, dropped);
        });
}

template <typename T, int N>
void WriteFixedVector(Archive& archive, const char* countLabel, const char* itemLabel, const FixedVector<T, N>& vector,
                      bool boundedCount = false)
{
    if (boundedCount)
        archive.WriteElementCount(countLabel, vector.Count(), ElementCountOptions{false, 0, N});
    else
        archive.WriteInt(countLabel, vector.Count());
    for (int32_t i = 0; i < vector.Count(); ++i)
        ArchiveElement<T>::Write(archive, itemLabel, vector[i]);
}
