/*
 * Keeps a running byte count against a limit: a request that would pass the limit changes nothing,
 * and one that lands exactly on it is still granted.
 */
#include "CorePlatform/OpenAl/OpenAlSoundMemory.h"

#include "Core/Utility/Output.h"

void OpenAlSoundMemory::Setup(int64_t newLimit)
{
    current = 0;
    peak = 0;
    limit = newLimit;
}

bool OpenAlSoundMemory::TryAllocate(int64_t size)
{
    if (!ASSERT(size >= 0))
        return false;
    if (current + size > limit)
        return false;
    current += size;
    if (current > peak)
        peak = current;
    return true;
}

void OpenAlSoundMemory::Free(int64_t size)
{
    ASSERT(size >= 0 && size <= current);
    current -= size;
    if (current < 0)
        current = 0;
}
