// Thread identity and the program's plain mutual-exclusion lock. The platform
// creates the one thread system; code reaches it through g_threadSystem.
#pragma once

#include <cstdint>

class ThreadLock
{
public:
    virtual ~ThreadLock() = default;
    // Recursive: the holder may lock again and must unlock as often.
    virtual void Lock() = 0;
    // Only the holding thread may unlock; any other thread's unlock is reported and refused.
    virtual void Unlock() = 0;
};

class ThreadSystem
{
public:
    static constexpr int32_t kNoThreadId = -1;

    virtual ~ThreadSystem() = default;
    virtual int32_t CurrentThreadId() const = 0;
    virtual ThreadLock* CreateLock() = 0;
    // Deletes the lock; null is allowed.
    virtual void DestroyLock(ThreadLock* lock) = 0;

    // Recorded once on the main thread during set-up, before any worker compares it.
    virtual void SetMainThreadId(int32_t threadId) = 0;
    // kNoThreadId until recorded.
    virtual int32_t MainThreadId() const = 0;

    // True on the main thread, and on every thread while no main thread is recorded.
    bool IsInMainThread() const
    {
        const int32_t mainThreadId = MainThreadId();
        return mainThreadId == kNoThreadId || mainThreadId == CurrentThreadId();
    }
};

extern ThreadSystem* g_threadSystem;
