// The thread lock over a recursive std::mutex (stand-in for a Windows critical
// section, which is recursive). The holder's id and depth let an unlock by a
// thread that does not hold the lock be reported and refused instead of
// corrupting the mutex.
#pragma once

#include "Core/Utility/ThreadSystem.h"

#include <atomic>
#include <mutex>

class PosixThreadLock : public ThreadLock
{
public:
    PosixThreadLock() = default;
    ~PosixThreadLock() override;
    PosixThreadLock(const PosixThreadLock&) = delete;
    PosixThreadLock& operator=(const PosixThreadLock&) = delete;

    void Lock() override;
    void Unlock() override;

    int32_t LockThreadId() const { return lockThreadId.load(); }

private:
    // Written only by the holding thread; read by others to refuse their unlock.
    std::atomic<int32_t> lockThreadId{ThreadSystem::kNoThreadId};
    int32_t lockDepth = 0;
    std::recursive_mutex mutex;
};
