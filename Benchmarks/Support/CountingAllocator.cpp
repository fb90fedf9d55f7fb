/*
 * Stands in for the C library's allocation functions, adding one to a shared atomic counter for
 * each request and passing it to glibc's allocator. Memory therefore always comes from glibc's
 * heap, and free hands it back there without touching the count. Requests are counted before they
 * are forwarded, so one that glibc then fails still counts, while arguments refused here do not.
 */
#include "Support/CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

// The replacements are declared by the C library's headers as they are defined here, without
// exceptions; glibc's own allocator, under the names it exports beside the replaceable ones.
extern "C"
{
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* memory, std::size_t size);
    void __libc_free(void* memory);
    void* __libc_memalign(std::size_t alignment, std::size_t size);
    void* __libc_valloc(std::size_t size);
    void* __libc_pvalloc(std::size_t size);
}

namespace
{
// Constant-initialized, so allocations made before the program's dynamic initializers run are
// counted as well.
std::atomic<uint64_t> g_allocationCount{0};

// Must not allocate, since malloc calls it and would recurse. Relaxed order is enough: only the
// total matters, and it orders no other memory.
void Count()
{
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
}

bool IsPowerOfTwo(std::size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

uint64_t CountingAllocator::AllocationCount()
{
    return g_allocationCount.load(std::memory_order_relaxed);
}

extern "C"
{
    void* malloc(std::size_t size) noexcept
    {
        Count();
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        Count();
        return __libc_calloc(count, size);
    }

    void* realloc(void* memory, std::size_t size) noexcept
    {
        Count();
        return __libc_realloc(memory, size);
    }

    void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept
    {
        // Dividing avoids a product that wraps: with 64-bit sizes, 2^60 elements of 16 bytes would
        // multiply to 0. The old block stays valid on refusal.
        if (size != 0 && count > static_cast<std::size_t>(-1) / size)
        {
            errno = ENOMEM;
            return nullptr;
        }
        Count();
        return __libc_realloc(memory, count * size);
    }

    void free(void* memory) noexcept
    {
        __libc_free(memory);
    }

    void* memalign(std::size_t alignment, std::size_t size) noexcept
    {
        Count();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        Count();
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept
    {
        // With 8-byte pointers, 4 fails the multiple test and 24 the power-of-two test; 0 passes
        // the modulo and is caught by IsPowerOfTwo. Errors are returned as codes, with *memory
        // left unwritten.
        if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
            return EINVAL;
        Count();
        void* allocated = __libc_memalign(alignment, size);
        if (allocated == nullptr)
            return ENOMEM;
        *memory = allocated;
        return 0;
    }

    void* valloc(std::size_t size) noexcept
    {
        Count();
        return __libc_valloc(size);
    }

    void* pvalloc(std::size_t size) noexcept
    {
        Count();
        return __libc_pvalloc(size);
    }
}
