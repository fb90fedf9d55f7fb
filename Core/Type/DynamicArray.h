// An array whose element count is chosen at run time and changed only as a
// whole: every slot of its heap block is live. A new count brings a block of
// fresh default values; contents are never carried over.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T>
class DynamicArray
{
public:
    DynamicArray() = default;
    DynamicArray(const DynamicArray&) = delete;
    DynamicArray& operator=(const DynamicArray&) = delete;
    ~DynamicArray() { delete[] elements; }

    int32_t Count() const { return count; }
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

    // A count equal to the current one keeps the elements; a negative count or a
    // failed allocation is reported and changes nothing.
    void SetCount(int32_t newCount)
    {
        if (!ASSERT(newCount >= 0))
            return;
        if (newCount == count)
            return;
        T* newElements = nullptr;
        if (newCount > 0)
        {
            newElements = TryNewArray<T>(static_cast<size_t>(newCount));
            if (!ASSERT_AS(newElements != nullptr, "newElements != NULL"))
                return;
        }
        delete[] elements;
        elements = newElements;
        count = newCount;
    }

private:
    T* elements = nullptr;
    int32_t count = 0;
};

// The counted form (ReadCountedElements): the element count under countLabel,
// then each element in place under itemLabel. A new count gives a new block of
// fresh elements. A refused count, a failed allocation or an archive that fails
// part way leaves the array empty: every slot of an array is live, so it cannot
// keep the elements read whole without the one the archive broke off in.
template <typename T>
void ReadDynamicArray(Archive& archive, const char* countLabel, const char* itemLabel, DynamicArray<T>& array,
                      const ElementCountOptions& options = ElementCountOptions{})
{
    const auto makeRoom = [&array](int32_t count) {
        array.SetCount(count);
        return array.Count() == count;
    };
    int32_t readCount = 0;
    if constexpr (ArchiveRunElement<T>)
    {
        readCount = ReadCountedRun(archive, countLabel, options, makeRoom, [&](int32_t count) {
            return ArchiveElement<T>::ReadRun(archive, itemLabel, &array[0], count);
        });
    }
    else
    {
        int32_t next = 0;
        readCount = ReadCountedElements(archive, countLabel, options, makeRoom,
                                        [&] { ArchiveElement<T>::Read(archive, itemLabel, array[next++]); });
    }
    if (readCount < array.Count())
        array.SetCount(0);
}

template <typename T>
void WriteDynamicArray(Archive& archive, const char* countLabel, const char* itemLabel, const DynamicArray<T>& array,
                       const ElementCountOptions& options = ElementCountOptions{})
{
    WriteCountedElements(archive, countLabel, array.Count(), options,
                         [&](int32_t i) { ArchiveElement<T>::Write(archive, itemLabel, array[i]); });
}
