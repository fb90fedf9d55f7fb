// Counts the heap allocations of the test program while the scope lives, for tests that a piece of
// work allocates nothing. In a sanitized build the address sanitizer's allocator tells a hook of
// every allocation (malloc and operator new alike, on every thread); a build without the sanitizer
// links the counting allocator (Support/CountingAllocator.h) into the test program instead, which
// tells its observer of the same allocations. IsAvailable answers whether either is there.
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
// Linked only into a test program without the sanitizer, whose allocator it replaces.
namespace CountingAllocator
{
using Observer = void (*)(const void* caller);
void SetObserver(Observer observer) __attribute__((weak));
} // namespace CountingAllocator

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

    // The sanitizer's hooks or the counting allocator's observer can be installed: once for the
    // program, and never removed.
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
        if (__sanitizer_install_malloc_and_free_hooks == nullptr && CountingAllocator::SetObserver == nullptr)
            return false;
        Dl_info info = {};
        if (dladdr(reinterpret_cast<const void*>(&InstallOnce), &info) != 0)
            State().programBase = info.dli_fbase;
        // The unwinder loads on its first use; that allocation falls before any counting.
        void* frames[4];
        backtrace(frames, 4);
        if (__sanitizer_install_malloc_and_free_hooks != nullptr)
            return __sanitizer_install_malloc_and_free_hooks(&OnAllocated, &OnFreed) != 0;
        CountingAllocator::SetObserver(&OnCounted);
        return true;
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
    // caller: the return address the counting allocator was called with, null under the sanitizer.
    static bool IsByProgram(const void* caller)
    {
        void* frames[48];
        const int count = backtrace(frames, 48);
        // The first frame of the code that asked for the allocation: the caller's, or the one after
        // the sanitizer's frames, which surround the hook (the last of them is the entry point).
        int first = count;
        for (int i = 0; i < count; ++i)
        {
            if (caller != nullptr && frames[i] == caller)
            {
                first = i;
                break;
            }
            if (caller == nullptr && IsIn(frames[i], "libasan"))
                first = i + 1;
        }
        for (int i = first; i < count; ++i)
        {
            Dl_info info = {};
            if (dladdr(frames[i], &info) == 0 || IsRuntimeLibrary(frames[i]))
                continue;
            return info.dli_fbase == State().programBase;
        }
        return false;
    }
    static void OnAllocated(const volatile void*, size_t) { Note(nullptr); }
    static void OnCounted(const void* caller) { Note(caller); }
    static void Note(const void* caller)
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
        if (IsByProgram(caller))
            State().count.fetch_add(1, std::memory_order_relaxed);
        isInHook = false;
    }
    static void OnFreed(const volatile void*) {}
};
