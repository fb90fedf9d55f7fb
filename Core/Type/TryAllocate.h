// The one way containers and pools take their heap blocks: a failure gives
// null for the caller to report and survive, never an exception. Tests make
// the next allocation of their thread fail (SetAllocationsBeforeFailure) to
// reach the code that reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// The allocations of the calling thread that still succeed before one fails; -1: none fails.
void SetAllocationsBeforeFailure(int32_t count);
// True when the allocation being made is the one to fail; counts the others down.
bool IsAllocationToFail();

// count value-initialised elements (zeroed scalars), or null.
template <typename T>
T* TryNewArray(size_t count)
{
    if (IsAllocationToFail())
        return nullptr;
    return new (std::nothrow) T[count]();
}

// size raw bytes for ::operator delete to release, or null.
inline void* TryAllocateBytes(size_t size)
{
    if (IsAllocationToFail())
        return nullptr;
    return ::operator new(size, std::nothrow);
}
