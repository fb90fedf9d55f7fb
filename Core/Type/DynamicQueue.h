// A first-in, first-out ring of slots on the heap, sized once at run time. It
// does not grow: the owner makes room (pops the oldest) before it pushes onto a
// full queue, and a push that still meets a full queue is reported and dropped.
// Element k from the front lives in slot (first + k) modulo maxCount.
#pragma once

#include "Core/Type/DummyElement.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T>
class DynamicQueue
{
public:
    DynamicQueue() = default;
    DynamicQueue(const DynamicQueue&) = delete;
    DynamicQueue& operator=(const DynamicQueue&) = delete;

    // Frees the slots only; elements that own something are the owner's to release first.
    virtual ~DynamicQueue() { delete[] elements; }

    int32_t Count() const { return count; }
    int32_t MaxCount() const { return maxCount; }
    bool IsIndexValid(int32_t i) const { return i >= 0 && i < count; }

    // Resizes to newMaxCount slots when that differs from the current size
    // (keeping the block otherwise), and always empties the queue.
    void SetMaxCount(int32_t newMaxCount)
    {
        first = 0;
        count = 0;
        if (!ASSERT(newMaxCount >= 0))
            return;
        if (newMaxCount == maxCount)
            return;
        T* newElements = nullptr;
        if (newMaxCount > 0)
        {
            newElements = TryNewArray<T>(static_cast<size_t>(newMaxCount));
            if (!ASSERT_AS(newElements != nullptr, "newElements != NULL"))
                return;
        }
        delete[] elements;
        elements = newElements;
        maxCount = newMaxCount;
    }

    void PushBack(const T& value)
    {
        // This queue may not grow: the value is dropped, with the report of a growth refused and then of the
        // drop itself.
        if (!ASSERT_AS(count < maxCount, "CanGrow"))
        {
            ASSERT(false);
            return;
        }
        elements[(first + count) % maxCount] = value;
        ++count;
    }

    // The front element, taken out; a zeroed value from an empty queue, after the report.
    T PopFront()
    {
        if (!ASSERT(count > 0))
            return T{};
        const T value = elements[first];
        ++first;
        if (first == maxCount)
            first = 0;
        --count;
        return value;
    }

    // Element i from the front.
    T& operator[](int32_t i)
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[(first + i) % maxCount];
    }

    const T& operator[](int32_t i) const
    {
        if (!ASSERT(IsIndexValid(i)))
            return DummyElement<T>();
        return elements[(first + i) % maxCount];
    }

    // The owner pops and releases every element before it clears.
    void Clear()
    {
        first = 0;
        count = 0;
    }

private:
    T* elements = nullptr;
    int32_t first = 0;
    int32_t count = 0;
    int32_t maxCount = 0;
};
