// A binary min-heap of element pointers: element 0 holds the least key. The
// heap order is verified before and after every push and after every pop, so a
// key changed in place without a re-sift is caught at the next operation. The
// heap never owns the records it points to; its storage only grows and is kept
// across uses (Clear only resets the count).
//
// GetKey is a function object giving the key of an element: key(element).
// Equal keys never swap, so of two equal elements the one pushed first stays
// on top.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T>
struct BinaryHeapKey
{
    auto operator()(const T& element) const { return element->HeapKey(); }
};

template <typename T, typename GetKey = BinaryHeapKey<T>>
class BinaryHeap
{
public:
    int32_t Count() const { return elements.Count(); }
    bool IsEmpty() const { return elements.IsEmpty(); }
    bool IsIndexValid(int32_t i) const { return elements.IsIndexValid(i); }
    int32_t MaxCount() const { return elements.MaxCount(); }
    void Clear() { elements.Clear(); }
    // Room for count elements, so that pushes up to it never allocate.
    void Reserve(int32_t count)
    {
        if (count > elements.MaxCount())
            elements.SetMaxCount(count, true);
    }

    // The element with the least key; the caller checks Count() > 0 first.
    const T& Top() const { return elements[0]; }
    const T& operator[](int32_t i) const { return elements[i]; }

    void Push(const T& element)
    {
        ASSERT(Verify());
        // Grows the storage to 2 x maxCount + 1 when full, keeping its contents.
        elements.PushBack(element);
        SiftUp(Count() - 1);
        ASSERT(Verify());
    }

    // Removes the top without giving it back: take Top() first. An empty heap is reported.
    void Pop()
    {
        const int32_t i = Count() - 1;
        if (!ASSERT(IsIndexValid(i)))
            return;
        elements[0] = elements[i];
        elements.PopBack();
        SiftDown();
        ASSERT(Verify());
    }

    // Restores the order above an element whose key was lowered in place.
    void SiftUp(int32_t index)
    {
        if (index > 0 && !ASSERT(IsIndexValid(index)))
            return;
        while (index > 0)
        {
            const int32_t parent = (index - 1) / 2;
            if (!(Key(parent) > Key(index)))
                return;
            Swap(parent, index);
            index = parent;
        }
    }

    void SiftDown()
    {
        const int32_t count = Count();
        int32_t i = 0;
        for (;;)
        {
            const int32_t left = 2 * i + 1;
            if (left >= count)
                return;
            const int32_t right = left + 1;
            const int32_t child = right < count && Key(left) > Key(right) ? right : left;
            if (!(Key(child) < Key(i)))
                return;
            Swap(child, i);
            i = child;
        }
    }

    // True when no element has a key less than its parent's; an empty heap is valid. The heap is
    // walked at every push and pop, so each parent's key is taken once for both its children and
    // the slots, all below the count, are read without a check each.
    bool Verify() const
    {
        const int32_t count = Count();
        const T* slots = elements.Begin();
        for (int32_t i = 0; 2 * i + 1 < count; ++i)
        {
            const auto parent = KeyOf(slots[i]);
            const int32_t left = 2 * i + 1;
            const int32_t right = left + 1;
            if (KeyOf(slots[left]) < parent || (right < count && KeyOf(slots[right]) < parent))
            {
                ASSERT(false);
                return false;
            }
        }
        return true;
    }

    // The first slot holding the same pointer, or -1.
    int32_t IndexOf(const T& element) const
    {
        const T* slots = elements.Begin();
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i)
        {
            if (slots[i] == element)
                return i;
        }
        return -1;
    }

    bool HasNode(const T& element) const { return IndexOf(element) != -1; }

private:
    static auto KeyOf(const T& element) { return GetKey()(element); }
    // The sifts pass only indices below the count.
    auto Key(int32_t i) const { return KeyOf(elements.Begin()[i]); }

    void Swap(int32_t a, int32_t b)
    {
        T* slots = elements.Begin();
        const T held = slots[a];
        slots[a] = slots[b];
        slots[b] = held;
    }

    DynamicVector<T> elements;
};
