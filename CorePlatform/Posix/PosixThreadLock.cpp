#include "CorePlatform/Posix/PosixThreadLock.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"

PosixThreadLock::~PosixThreadLock()
{
    if (lockThreadId.load() != ThreadSystem::kNoThreadId)
        ReportAssert(__FILE__, __LINE__, "lockThreadId == -1");
}

void PosixThreadLock::Lock()
{
    mutex.lock();
    if (lockDepth++ == 0)
        lockThreadId.store(PosixThreadSystem::CallingThreadId());
}

void PosixThreadLock::Unlock()
{
    if (lockThreadId.load() != PosixThreadSystem::CallingThreadId())
    {
        ReportAssert(__FILE__, __LINE__, "lockThreadId == g_threadSystem->CurrentThreadId()");
        return;
    }
    if (--lockDepth == 0)
        lockThreadId.store(ThreadSystem::kNoThreadId);
    mutex.unlock();
}
