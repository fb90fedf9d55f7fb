// Counts the program's heap allocations: the benchmark program replaces the global operator
// new, so every allocation of the standard library and of the program's own heap paths passes
// through the count. A benchmark reads the count around the work it measures.
#pragma once

#include <cstdint>

namespace CountingAllocator
{
// Allocations made by operator new since the program started.
uint64_t AllocationCount();
} // namespace CountingAllocator
