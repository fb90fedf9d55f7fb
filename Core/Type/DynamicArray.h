// An array whose element count is chosen at run time and changed only as a
// whole: every slot of its heap block is live. A new count brings a block of
// fresh default values; contents are never carried over.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <new>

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
        if (!IsIndexValid(i))
        {
            ReportAssert(__FILE__, __LINE__, "IsIndexValid(i)");
            return DummyElement<T>();
        }
        return elements[i];
    }

    const T& operator[](int32_t i) const
    {
        if (!IsIndexValid(i))
        {
            ReportAssert(__FILE__, __LINE__, "IsIndexValid(i)");
            return DummyElement<T>();
        }
        return elements[i];
    }

    // A count equal to the current one keeps the elements; a negative count or a
    // failed allocation is reported and changes nothing.
    void SetCount(int32_t newCount)
    {
        if (newCount < 0)
        {
            ReportAssert(__FILE__, __LINE__, "newCount >= 0");
            return;
        }
        if (newCount == count)
            return;
        T* newElements = nullptr;
        if (newCount > 0)
        {
            newElements = new (std::nothrow) T[newCount]();
            if (newElements == nullptr)
            {
                ReportAssert(__FILE__, __LINE__, "newElements != NULL");
                return;
            }
        }
        delete[] elements;
        elements = newElements;
        count = newCount;
    }

private:
    T* elements = nullptr;
    int32_t count = 0;
};

// The counted form: the count under countLabel as a plain integer (no element
// count options and no ceiling: the sets that use it, brushes and sounds, are
// trusted to be whole files), then each element in place under itemLabel. A
// new count gives a new block of fresh elements; a negative count is reported
// and leaves the array empty.
template <typename T>
void ReadDynamicArray(Archive& archive, const char* countLabel, const char* itemLabel, DynamicArray<T>& array)
{
    int32_t count = 0;
    archive.ReadInt(countLabel, count);
    array.SetCount(count);
    if (count < 0)
        array.SetCount(0);
    for (int32_t i = 0; i < array.Count(); ++i)
        ArchiveElement<T>::Read(archive, itemLabel, array[i]);
}

template <typename T>
void WriteDynamicArray(Archive& archive, const char* countLabel, const char* itemLabel, const DynamicArray<T>& array)
{
    archive.WriteInt(countLabel, array.Count());
    for (int32_t i = 0; i < array.Count(); ++i)
        ArchiveElement<T>::Write(archive, itemLabel, array[i]);
}
