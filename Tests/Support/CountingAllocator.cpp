/*
 * Wraps glibc's allocator with a counting step: each replaced C function takes its caller's return
 * address, passes it to Count and then calls the matching __libc_ function. The throwing operators
 * new go through NewOrThrow and the nothrow ones through NewOrNull, which wraps it; both skip
 * malloc, so one new is counted once and under its real caller. Count updates two process-wide
 * atomic totals and then runs the observer, if one is set. Freeing goes straight to __libc_free
 * and touches no total.
 */
#include "Support/CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>

// The replacements are declared by the C library's headers as they are defined here, without
// exceptions; glibc's own allocator, under the names it exports beside the replaceable ones.
extern "C"
{
    // These entry points bypass the replacements below; calling plain malloc from inside them
    // would come back here and recurse without end.
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* memory, std::size_t size);
    void __libc_free(void* memory);
    void* __libc_memalign(std::size_t alignment, std::size_t size);
    void* __libc_valloc(std::size_t size);
    void* __libc_pvalloc(std::size_t size);
    // The linker's marks around the executable's own code.
    extern const char __executable_start;
    // Only the addresses of the two marks are used, never what is stored there.
    extern const char etext;
}

namespace
{
// Constant-initialized, so the totals are valid even for allocations made before main, while other
// static objects are still being constructed.
std::atomic<uint64_t> g_allocationCount{0};
std::atomic<uint64_t> g_programAllocationCount{0};
std::atomic<CountingAllocator::Observer> g_observer{nullptr};

bool IsProgramCode(const void* address)
{
    // Compared as integers, since ordering pointers into unrelated objects has no specified
    // result. The range is half open: an address equal to etext is already outside.
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    return at >= reinterpret_cast<uintptr_t>(&__executable_start) && at < reinterpret_cast<uintptr_t>(&etext);
}

// caller: the return address of the allocation function the caller called.
void Count(const void* caller)
{
    // Relaxed order is enough: each total only has to lose no increment, and no other data is
    // published through it.
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (IsProgramCode(caller))
        g_programAllocationCount.fetch_add(1, std::memory_order_relaxed);
    // Loaded once into a local, so a SetObserver(nullptr) on another thread between the test and
    // the call cannot lead to a call through null.
    const CountingAllocator::Observer observer = g_observer.load(std::memory_order_relaxed);
    if (observer != nullptr)
        observer(caller);
}

// A macro because __builtin_return_address(0) has to be evaluated in the replacement itself;
// inside a helper function it could yield an address in this file instead of the caller's.
#define COUNT() Count(__builtin_return_address(0))

// operator new's contract: retry through the new-handler, else throw.
void* NewOrThrow(std::size_t size, std::size_t alignment, const void* caller)
{
    // operator new must return a non-null pointer even for zero bytes; asking for one byte leaves
    // null to mean failure alone.
    if (size == 0)
        size = 1;
    for (;;)
    {
        // Inside the loop, so each retry after a new-handler counts as another allocation.
        Count(caller);
        // The plain operators pass alignment 0 and take the malloc path; where max_align_t needs
        // 16, an alignment of 64 goes to memalign.
        void* memory = alignment > alignof(std::max_align_t) ? __libc_memalign(alignment, size) : __libc_malloc(size);
        if (memory != nullptr)
            return memory;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        // The handler may free memory, install another handler or throw; if it returns, the
        // allocation is tried again.
        handler();
    }
}

// Turns only bad_alloc into null; any other exception leaving a new-handler ends the program,
// because this function is noexcept.
void* NewOrNull(std::size_t size, std::size_t alignment, const void* caller) noexcept
{
    try
    {
        return NewOrThrow(size, alignment, caller);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

bool IsPowerOfTwo(std::size_t value)
{
    // Clearing the lowest set bit leaves 0 for a power of two: 8 & 7 is 0, while 12 & 11 is 8.
    // Zero is ruled out first because it would pass that test.
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

uint64_t CountingAllocator::AllocationCount()
{
    return g_allocationCount.load(std::memory_order_relaxed);
}

uint64_t CountingAllocator::ProgramAllocationCount()
{
    return g_programAllocationCount.load(std::memory_order_relaxed);
}

void CountingAllocator::SetObserver(Observer observer)
{
    g_observer.store(observer);
}

extern "C"
{
    void* malloc(std::size_t size) noexcept
    {
        COUNT();
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        COUNT();
        return __libc_calloc(count, size);
    }

    void* realloc(void* memory, std::size_t size) noexcept
    {
        COUNT();
        return __libc_realloc(memory, size);
    }

    void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept
    {
        // Dividing avoids the overflow being tested for. With a 64-bit size_t, size 8 and count
        // 2^61 exceed the limit of 2^61 - 1, where the product would wrap to 0. A refused request
        // is not counted and leaves the old block as it was.
        if (size != 0 && count > static_cast<std::size_t>(-1) / size)
        {
            errno = ENOMEM;
            return nullptr;
        }
        COUNT();
        return __libc_realloc(memory, count * size);
    }

    void free(void* memory) noexcept
    {
        __libc_free(memory);
    }

    void* memalign(std::size_t alignment, std::size_t size) noexcept
    {
        COUNT();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        COUNT();
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept
    {
        // Both tests are needed: with 8-byte pointers, 4 is a power of two but no multiple of 8,
        // and 24 is a multiple but no power of two. The error is the return value, and *memory is
        // written only on success.
        if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
            return EINVAL;
        COUNT();
        void* allocated = __libc_memalign(alignment, size);
        if (allocated == nullptr)
            return ENOMEM;
        *memory = allocated;
        return 0;
    }

    void* valloc(std::size_t size) noexcept
    {
        COUNT();
        return __libc_valloc(size);
    }

    void* pvalloc(std::size_t size) noexcept
    {
        COUNT();
        return __libc_pvalloc(size);
    }
}

// The replaceable operators new and delete, so that their callers are known; every form of delete
// frees what the matching new took from glibc.
void* operator new(std::size_t size)
{
    // The return address is taken in each operator rather than in NewOrThrow, where it would point
    // back into this file.
    return NewOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size)
{
    return NewOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return NewOrThrow(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return NewOrThrow(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return NewOrNull(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return NewOrNull(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NewOrNull(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return NewOrNull(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void operator delete(void* memory) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    __libc_free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    __libc_free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    __libc_free(memory);
}
