/*
 * Makes and deletes the PosixThreadLock objects behind the ThreadLock interface and asks the
 * kernel for the calling thread's id.
 */
#include "CorePlatform/Posix/PosixThreadSystem.h"

#include "CorePlatform/Posix/PosixThreadLock.h"

#include <unistd.h>

ThreadLock* PosixThreadSystem::CreateLock()
{
    return new PosixThreadLock();
}

void PosixThreadSystem::DestroyLock(ThreadLock* lock)
{
    delete lock;
}

int32_t PosixThreadSystem::CallingThreadId()
{
    return static_cast<int32_t>(gettid());
}
