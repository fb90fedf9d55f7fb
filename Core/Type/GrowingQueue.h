// A first-in, first-out ring of slots on the heap that grows as it fills: a push
// onto a full ring moves the elements, oldest first, into a block of
// 2 x maxCount + 1 slots. Taking the front costs constant time and a push
// constant time amortised, so a long run of pushes and pops stays linear.
// Element k from the front lives in slot (first + k) modulo maxCount.
#pragma once

#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T>
class GrowingQueue
{
public:
    GrowingQueue() = default;
    GrowingQueue(const GrowingQueue&) = delete;
    GrowingQueue& operator=(const GrowingQueue&) = delete;

    // Frees the slots only; elements that own something are the owner's to release first.
    ~GrowingQueue() { delete[] elements; }

    int32_t Count() const { return count; }
    int32_t MaxCount() const { return maxCount; }
    bool IsEmpty() const { return count == 0; }

    // False, with nothing pushed, when the ring was full and could not grow (reported).
    bool PushBack(const T& value)
    {
        if (count == maxCount && !Grow())
            return false;
        elements[SlotOf(count)] = value;
        ++count;
        return true;
    }

    // Takes the front element out; false on an empty queue.
    bool PopFront(T& value)
    {
        if (count == 0)
            return false;
        value = elements[first];
        first = first + 1 == maxCount ? 0 : first + 1;
        --count;
        return true;
    }

    // Element i from the front.
    T& operator[](int32_t i) { return elements[SlotOf(i)]; }
    const T& operator[](int32_t i) const { return elements[SlotOf(i)]; }

    // Empties the queue and keeps the block; the owner releases what the elements own first.
    void Clear()
    {
        first = 0;
        count = 0;
    }

private:
    static constexpr int32_t kMaxCountLimit = 0x7fffffff;

    int32_t SlotOf(int32_t i) const
    {
        const int64_t slot = static_cast<int64_t>(first) + i;
        return static_cast<int32_t>(slot >= maxCount ? slot - maxCount : slot);
    }

    bool Grow()
    {
        if (!ASSERT(maxCount < kMaxCountLimit))
            return false;
        const int64_t doubled = 2 * static_cast<int64_t>(maxCount) + 1;
        const int32_t newMaxCount = static_cast<int32_t>(doubled < kMaxCountLimit ? doubled : kMaxCountLimit);
        T* newElements = TryNewArray<T>(static_cast<size_t>(newMaxCount));
        if (!ASSERT_AS(newElements != nullptr, "newElements != NULL"))
            return false;
        for (int32_t i = 0; i < count; ++i)
            newElements[i] = elements[SlotOf(i)];
        delete[] elements;
        elements = newElements;
        maxCount = newMaxCount;
        first = 0;
        return true;
    }

    T* elements = nullptr;
    int32_t first = 0;
    int32_t count = 0;
    int32_t maxCount = 0;
};
