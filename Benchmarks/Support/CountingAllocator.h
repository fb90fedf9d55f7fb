// Counts the program's heap allocations: the benchmark program replaces the C library's allocator
// functions (malloc, calloc, realloc, reallocarray, aligned_alloc, posix_memalign, memalign, valloc,
// pvalloc), which glibc lets a program do, and hands each on to glibc's own. operator new and every
// library call that allocates (strdup, the standard containers, fopen's buffers) end in one of them,
// so every allocation of the process, on any thread, passes through the count. A benchmark reads
// the count around the work it measures.
#pragma once

#include <cstdint>

namespace CountingAllocator
{
// Allocations (and reallocations) made through the malloc family since the program started.
uint64_t AllocationCount();
} // namespace CountingAllocator
