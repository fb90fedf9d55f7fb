// Counts the program's heap allocations: a program built without the address sanitizer (the
// benchmarks, and the tests of such a build) replaces the C library's allocator
// functions (malloc, calloc, realloc, reallocarray, aligned_alloc, posix_memalign, memalign, valloc,
// pvalloc), which glibc lets a program do, and hands each on to glibc's own. operator new and every
// library call that allocates (strdup, the standard containers, fopen's buffers) end in one of them,
// so every allocation of the process, on any thread, passes through the count. A benchmark reads
// the count around the work it measures. The sanitizer's allocator owns those functions: a
// sanitized program counts through the sanitizer's own hook instead (Support/ScopedAllocationCount.h).
//
// The program's own allocations are told from those of the libraries it calls (the OpenGL driver
// inside Mesa, SDL, the C library) by the caller's return address: an allocation whose malloc-family
// call or operator new (replaced here too) was made from the program's own code, the executable's
// text, is the program's. A standard container's growth is the program's, inlined into its code; an
// allocation the C++ or C library makes for it out of line (a std::string built inside libstdc++,
// strdup) counts as the library's.
#pragma once

#include <cstdint>

namespace CountingAllocator
{
// Allocations (and reallocations) made through the malloc family since the program started.
uint64_t AllocationCount();
// Of those, the allocations made by calls from the program's own code.
uint64_t ProgramAllocationCount();
// Called with the caller's return address at every allocation counted, on the allocating thread,
// before the allocation is made; null calls nothing. An allocation the observer makes calls it
// again on the same thread, which it has to guard against itself.
using Observer = void (*)(const void* caller);
void SetObserver(Observer observer);
} // namespace CountingAllocator
