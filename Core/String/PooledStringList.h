// A list of pooled-string records threaded through one pair of their own links:
// a record joins at the back and leaves from anywhere in constant time, and the
// list never allocates. The order is the order of joining.
#pragma once

#include "Core/String/PooledString.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <PooledString* PooledString::*Previous, PooledString* PooledString::*Next>
class PooledStringList
{
public:
    PooledString* Front() const { return front; }
    int32_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }

    void PushBack(PooledString* record)
    {
        record->*Previous = back;
        record->*Next = nullptr;
        if (back != nullptr)
            back->*Next = record;
        else
            front = record;
        back = record;
        ++count;
    }

    // The record must be in this list.
    void Remove(PooledString* record)
    {
        if (!ASSERT(count > 0))
            return;
        PooledString* previous = record->*Previous;
        PooledString* next = record->*Next;
        if (previous != nullptr)
            previous->*Next = next;
        else
            front = next;
        if (next != nullptr)
            next->*Previous = previous;
        else
            back = previous;
        record->*Previous = nullptr;
        record->*Next = nullptr;
        --count;
    }

private:
    PooledString* front = nullptr;
    PooledString* back = nullptr;
    int32_t count = 0;
};
