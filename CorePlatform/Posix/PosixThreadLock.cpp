/*
 * Both the holder's id and the depth change only while the mutex is held, after mutex.lock() and
 * before mutex.unlock().
 */
#include "CorePlatform/Posix/PosixThreadLock.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"

PosixThreadLock::~PosixThreadLock()
{
    ASSERT_AS(lockThreadId.load() == ThreadSystem::kNoThreadId, "lockThreadId == -1");
}

void PosixThreadLock::Lock()
{
    mutex.lock();
    // Nested calls only count: two Locks take lockDepth to 2, and the second Unlock clears the id.
    if (lockDepth++ == 0)
        lockThreadId.store(PosixThreadSystem::CallingThreadId());
}

void PosixThreadLock::Unlock()
{
    if (!ASSERT_AS(lockThreadId.load() == PosixThreadSystem::CallingThreadId(),
                   "lockThreadId == g_threadSystem->CurrentThreadId()"))
        return;
    if (--lockDepth == 0)
        lockThreadId.store(ThreadSystem::kNoThreadId);
    mutex.unlock();
}
