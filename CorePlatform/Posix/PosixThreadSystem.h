// Thread identity and locks on Linux (stands in for the Windows thread system):
// a thread's id is its kernel thread id, locks are PosixThreadLock.
#pragma once

#include "Core/Utility/ThreadSystem.h"

#include <atomic>

class PosixThreadSystem : public ThreadSystem
{
public:
    PosixThreadSystem() = default;
    ~PosixThreadSystem() override = default;

    int32_t CurrentThreadId() const override { return CallingThreadId(); }
    ThreadLock* CreateLock() override;
    void DestroyLock(ThreadLock* lock) override;
    void SetMainThreadId(int32_t threadId) override { mainThreadId.store(threadId); }
    int32_t MainThreadId() const override { return mainThreadId.load(); }

    static int32_t CallingThreadId();

private:
    std::atomic<int32_t> mainThreadId{kNoThreadId};
};
