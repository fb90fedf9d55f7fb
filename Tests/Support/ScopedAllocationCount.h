// Counts the heap allocations of the test program while the scope lives, for tests that a piece of
// work allocates nothing. The address sanitizer's allocator tells a hook of every allocation
// (malloc and operator new alike, on every thread); a build without the sanitizer has no such hook,
// and IsAvailable answers false there.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*)) __attribute__((weak));

class ScopedAllocationCount
{
public:
    ScopedAllocationCount()
    {
        if (!IsAvailable())
            return;
        State().count.store(0);
        State().isCounting.store(true);
    }
    ~ScopedAllocationCount() { State().isCounting.store(false); }
    ScopedAllocationCount(const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator=(const ScopedAllocationCount&) = delete;

    // The sanitizer's hooks can be installed: once for the program, and never removed.
    static bool IsAvailable()
    {
        static const bool isInstalled = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                        __sanitizer_install_malloc_and_free_hooks(&OnAllocated, &OnFreed) != 0;
        return isInstalled;
    }
    // The allocations since the scope began.
    uint64_t Count() const { return State().count.load(); }

private:
    struct Counter
    {
        std::atomic<bool> isCounting{false};
        std::atomic<uint64_t> count{0};
    };
    static Counter& State()
    {
        static Counter counter;
        return counter;
    }
    static void OnAllocated(const volatile void*, size_t)
    {
        if (State().isCounting.load(std::memory_order_relaxed))
            State().count.fetch_add(1, std::memory_order_relaxed);
    }
    static void OnFreed(const volatile void*) {}
};
