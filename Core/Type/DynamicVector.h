// A growable list: a heap block of maxCount slots with a count of those in use.
// An append that finds the block full grows it to 2 x maxCount + 1 slots
// (1, 3, 7, 15 ...), keeping the elements. Every slot of a block is
// constructed when the block is allocated and destroyed when it is released;
// a slot past the count keeps whatever it last held. Misuse is reported by
// assertion and skipped, so 0 <= count <= maxCount always holds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstdint>

// Whether a full DynamicVector<T> may grow. An element type whose vector is
// sized once and must never grow specialises this to false; such a vector
// reports "CanGrow" when an append finds it full, and grows all the same.
template <typename T>
struct DynamicVectorCanGrow
{
    static constexpr bool value = true;
};

template <typename T>
class DynamicVector
{
public:
    static constexpr bool CanGrow = DynamicVectorCanGrow<T>::value;

    DynamicVector() = default;
    DynamicVector(const DynamicVector& source) { *this = source; }
    ~DynamicVector() { delete[] elements; }

    // The copy takes the source's capacity and its live elements; the block is
    // reused when the capacities already match.
    DynamicVector& operator=(const DynamicVector& source)
    {
        if (this == &source)
            return *this;
        SetMaxCount(source.maxCount, false);
        if (maxCount != source.maxCount)
            return *this; // the allocation failed and was reported; the vector stays empty
        count = source.count;
        for (int32_t i = 0; i < count; ++i)
            elements[i] = source.elements[i];
        return *this;
    }

    int32_t Count() const { return count; }
    int32_t MaxCount() const { return maxCount; }
    bool IsEmpty() const { return count == 0; }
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

    const T* Find(const T& value) const { return const_cast<DynamicVector*>(this)->Find(value); }
    bool Contains(const T& value) const { return Find(value) != End(); }

    T& Back()
    {
        if (!ASSERT(count > 0))
            return DummyElement<T>();
        return elements[count - 1];
    }

    const T& Back() const
    {
        if (!ASSERT(count > 0))
            return DummyElement<T>();
        return elements[count - 1];
    }

    // The new last slot, grown into when needed and left as it is for the caller
    // to fill in place.
    T& PushBack()
    {
        if (count >= maxCount)
            Grow();
        if (count >= maxCount)
            return DummyElement<T>(); // the growth failed and was reported
        ++count;
        return elements[count - 1];
    }

    T& PushBack(const T& value)
    {
        if (count < maxCount)
        {
            elements[count] = value;
            ++count;
            return elements[count - 1];
        }
        // value may be an element of this vector, which the growth releases.
        const T copy = value;
        T& slot = PushBack();
        slot = copy;
        return slot;
    }

    // Appends appendCount values copied from values, growing the block once to at least
    // 2 x maxCount + 1 slots, so that a long run of appends costs constant time per element.
    // False, with nothing appended, when the count would not fit or the block could not grow.
    bool AppendCount(const T* values, int32_t appendCount)
    {
        if (!ASSERT(appendCount >= 0 && (appendCount == 0 || values != nullptr)))
            return false;
        if (!ASSERT(appendCount <= kMaxCountLimit - count))
            return false;
        if (count + appendCount > maxCount)
        {
            const int64_t doubled = 2 * static_cast<int64_t>(maxCount) + 1;
            const int64_t needed = static_cast<int64_t>(count) + appendCount;
            const int64_t grown = doubled > needed ? doubled : needed;
            SetMaxCount(static_cast<int32_t>(grown < kMaxCountLimit ? grown : kMaxCountLimit), true);
            if (count + appendCount > maxCount)
                return false; // the growth failed and was reported
        }
        for (int32_t i = 0; i < appendCount; ++i)
            elements[count + i] = values[i];
        count += appendCount;
        return true;
    }

    // Counts in the slots after the last live one up to newCount, which the caller has filled in place
    // (a run read into the block): a grown count within the block, or nothing after the report.
    void ExtendCount(int32_t newCount)
    {
        if (!ASSERT(newCount >= count && newCount <= maxCount))
            return;
        count = newCount;
    }

    // Appends also when the value is already held, after the report.
    T& AddUnique(const T& newElement)
    {
        ASSERT(Find(newElement) == End());
        return PushBack(newElement);
    }

    // Erases the live element at position, moving the later ones down; returns
    // the same position, which then holds the next element. The slot that was
    // last keeps its old value.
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

    void RemoveAt(int32_t i)
    {
        if (!ASSERT(IsIndexValid(i)))
            return;
        Erase(elements + i);
    }

    void Remove(const T& value)
    {
        T* i = Find(value);
        if (!ASSERT(i != End()))
            return;
        Erase(i);
    }

    // The silent form of Remove; true when an element was erased.
    bool TryRemove(const T& value)
    {
        T* i = Find(value);
        if (i == End())
            return false;
        Erase(i);
        return true;
    }

    // The last element, taken out; a zeroed value from an empty vector, after the report.
    T PopBack()
    {
        if (!ASSERT(count > 0))
            return T{};
        --count;
        return elements[count];
    }

    // The block and its slots stay.
    void Clear() { count = 0; }

    // Changes the capacity. With keepElements the live elements are carried
    // over (the capacity may then not shrink); without, the vector is emptied,
    // also when the capacity did not change.
    void SetMaxCount(int32_t newMaxCount, bool keepElements)
    {
        ASSERT(newMaxCount >= 0);
        if (newMaxCount < 0 || newMaxCount == maxCount)
        {
            if (!keepElements)
                count = 0;
            return;
        }
        if (keepElements && !ASSERT(newMaxCount >= maxCount))
            return;
        T* newElements = nullptr;
        if (newMaxCount > 0)
        {
            newElements = TryNewArray<T>(static_cast<size_t>(newMaxCount));
            if (!ASSERT_AS(newElements != nullptr, "newElements != NULL"))
            {
                if (!keepElements)
                    count = 0;
                return;
            }
        }
        if (keepElements)
        {
            for (int32_t i = 0; i < count; ++i)
                newElements[i] = elements[i];
        }
        else
        {
            count = 0;
        }
        delete[] elements;
        elements = newElements;
        maxCount = newMaxCount;
    }

private:
    static constexpr int32_t kMaxCountLimit = 0x7fffffff;

    void Grow()
    {
        ASSERT(CanGrow);
        SetMaxCount(2 * maxCount + 1, true);
    }

    T* elements = nullptr;
    int32_t count = 0;
    int32_t maxCount = 0;
};

// The counted form (ReadCountedElements): the element count under countLabel
// (with the field's count options), then that many elements each under
// itemLabel. A block smaller than the count is replaced by one of exactly that
// many fresh slots; a reused slot is not reset before it is read. A refused
// count or a failed allocation leaves the vector empty; the elements read whole
// before the archive failed stay.
template <typename T>
void ReadDynamicVector(Archive& archive, const char* countLabel, const char* itemLabel, DynamicVector<T>& vector,
                       const ElementCountOptions& options = ElementCountOptions{})
{
    vector.Clear();
    const auto makeRoom = [&vector](int32_t count) {
        if (count > vector.MaxCount())
            vector.SetMaxCount(count, false);
        return vector.MaxCount() >= count;
    };
    if constexpr (ArchiveRunElement<T>)
    {
        // Numbers are read into the block's slots as one run, then counted in.
        const int32_t readCount = ReadCountedRun(archive, countLabel, options, makeRoom, [&](int32_t count) {
            return ArchiveElement<T>::ReadRun(archive, itemLabel, vector.Begin(), count);
        });
        vector.ExtendCount(readCount);
    }
    else
    {
        const int32_t readCount = ReadCountedElements(archive, countLabel, options, makeRoom, [&] {
            ArchiveElement<T>::Read(archive, itemLabel, vector.PushBack());
        });
        if (readCount < vector.Count())
            vector.PopBack(); // the element the archive failed in
    }
}

template <typename T>
void WriteDynamicVector(Archive& archive, const char* countLabel, const char* itemLabel, const DynamicVector<T>& vector,
                        const ElementCountOptions& options = ElementCountOptions{})
{
    WriteCountedElements(archive, countLabel, vector.Count(), options,
                         [&](int32_t i) { ArchiveElement<T>::Write(archive, itemLabel, vector[i]); });
}
