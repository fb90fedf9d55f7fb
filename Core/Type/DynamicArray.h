// An array whose element count is chosen at run time and changed only as a
// whole: every slot of its heap block is live. A new count brings a block of
// fresh default values; contents are never carried over.
#pragma once

#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

#include <cstddef>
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
        if (!ASSERT(newCount >= 0) || newCount == count)
            return;
        T* newElements = nullptr;
        if (newCount > 0)
        {
            newElements = new (std::nothrow) T[newCount]();
            if (!ASSERT(newElements != NULL))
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
