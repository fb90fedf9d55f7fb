// Counts the heap allocations of the test program while the scope lives, for tests that a piece of
// work allocates nothing. The address sanitizer's allocator tells a hook of every allocation
// (malloc and operator new alike, on every thread); a build without the sanitizer has no such hook,
// and IsAvailable answers false there.
//
// Counting the program's own allocations only leaves out those of the libraries it calls: the
// graphics driver allocates for its own bookkeeping when it is handed draws, and that is no cost
// of the program's frame. Such an allocation counts when the first caller outside the sanitizer's
// allocator and the C and C++ runtime libraries lies in the test program itself.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*)) __attribute__((weak));

class ScopedAllocationCount
{
public:
    enum class Scope
    {
        EveryAllocation,
        ProgramOnly
    };

    explicit ScopedAllocationCount(Scope scope = Scope::EveryAllocation)
    {
        if (!IsAvailable())
            return;
        State().count.store(0);
        State().isProgramOnly.store(scope == Scope::ProgramOnly);
        State().isCounting.store(true);
    }
    ~ScopedAllocationCount() { State().isCounting.store(false); }
    ScopedAllocationCount(const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator=(const ScopedAllocationCount&) = delete;

    // The sanitizer's hooks can be installed: once for the program, and never removed.
    static bool IsAvailable()
    {
        static const bool isInstalled = InstallOnce();
        return isInstalled;
    }
    // The allocations since the scope began.
    uint64_t Count() const { return State().count.load(); }

private:
    struct Counter
    {
        std::atomic<bool> isCounting{false};
        std::atomic<bool> isProgramOnly{false};
        std::atomic<uint64_t> count{0};
        const void* programBase = nullptr;
    };
    static Counter& State()
    {
        static Counter counter;
        return counter;
    }
    static bool InstallOnce()
    {
        if (__sanitizer_install_malloc_and_free_hooks == nullptr)
            return false;
        Dl_info info = {};
        if (dladdr(reinterpret_cast<const void*>(&InstallOnce), &info) != 0)
            State().programBase = info.dli_fbase;
        // The unwinder loads on its first use; that allocation falls before any counting.
        void* frames[4];
        backtrace(frames, 4);
        return __sanitizer_install_malloc_and_free_hooks(&OnAllocated, &OnFreed) != 0;
    }
    static bool IsIn(const void* frame, const char* library)
    {
        Dl_info info = {};
        return dladdr(frame, &info) != 0 && info.dli_fname != nullptr &&
               std::strstr(info.dli_fname, library) != nullptr;
    }
    static bool IsRuntimeLibrary(const void* frame)
    {
        return IsIn(frame, "libstdc++") || IsIn(frame, "libc.so") || IsIn(frame, "libgcc") || IsIn(frame, "libubsan");
    }
    static bool IsByProgram()
    {
        void* frames[48];
        const int count = backtrace(frames, 48);
        // The sanitizer's frames surround the hook: the last of them is the allocation's entry point.
        int entry = -1;
        for (int i = 0; i < count; ++i)
            if (IsIn(frames[i], "libasan"))
                entry = i;
        for (int i = entry + 1; entry >= 0 && i < count; ++i)
        {
            Dl_info info = {};
            if (dladdr(frames[i], &info) == 0 || IsRuntimeLibrary(frames[i]))
                continue;
            return info.dli_fbase == State().programBase;
        }
        return false;
    }
    static void OnAllocated(const volatile void*, size_t)
    {
        static thread_local bool isInHook = false;
        if (isInHook || !State().isCounting.load(std::memory_order_relaxed))
            return;
        if (!State().isProgramOnly.load(std::memory_order_relaxed))
        {
            State().count.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        isInHook = true;
        if (IsByProgram())
            State().count.fetch_add(1, std::memory_order_relaxed);
        isInHook = false;
    }
    static void OnFreed(const volatile void*) {}
};
