// Makes an allocation of the calling thread through TryNewArray/TryAllocateBytes
// fail while the scope lives: the next one, or the one after the given number
// of successes. Only the first failure is made; the scope's end cancels one not
// yet reached.
#pragma once

#include "Core/Type/TryAllocate.h"

#include <cstdint>

class NextAllocationFails
{
public:
    explicit NextAllocationFails(int32_t successesFirst = 0) { SetAllocationsBeforeFailure(successesFirst); }
    ~NextAllocationFails() { SetAllocationsBeforeFailure(-1); }
    NextAllocationFails(const NextAllocationFails&) = delete;
    NextAllocationFails& operator=(const NextAllocationFails&) = delete;
};
