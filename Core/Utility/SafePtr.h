// A single-owner pointer whose every setting and clearing is checked, so that an
// object is never created over a live one nor cleared twice. It never deletes on
// its own: the owner deletes the object with Delete before the SafePtr goes.
// Misuse is reported and the operation is carried out as asked.
#pragma once

#include "Core/Utility/Output.h"

#include <cstddef>

template <typename T>
class SafePtr
{
public:
    SafePtr() = default;
    ~SafePtr() { ASSERT(ptr == NULL); }
    SafePtr(const SafePtr&) = delete;
    SafePtr& operator=(const SafePtr&) = delete;

    // An object may only be set on an empty SafePtr, and only a holding one may be cleared.
    void Set(T* newPtr)
    {
        if (newPtr != NULL)
            ASSERT(ptr == NULL);
        else
            ASSERT(ptr != NULL);
        ptr = newPtr;
    }

    void Delete()
    {
        delete ptr;
        Set(nullptr);
    }

    T* Get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }

private:
    T* ptr = nullptr;
};

// Stores rhs in a plain pointer variable that must still be empty (a global
// singleton, or a member an owner fills once during its set-up).
template <typename T, typename U>
void SafeAssign(T** lhs, U* rhs)
{
    ASSERT(*lhs == NULL);
    *lhs = rhs;
}
