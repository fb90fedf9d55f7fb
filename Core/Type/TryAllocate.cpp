#include "Core/Type/TryAllocate.h"

namespace
{
// Per thread, so a failure a test asks for never lands in another thread's allocation.
thread_local int32_t allocationsBeforeFailure = -1;
}

void SetAllocationsBeforeFailure(int32_t count)
{
    allocationsBeforeFailure = count;
}

bool IsAllocationToFail()
{
    if (allocationsBeforeFailure < 0)
        return false;
    if (allocationsBeforeFailure == 0)
    {
        allocationsBeforeFailure = -1;
        return true;
    }
    --allocationsBeforeFailure;
    return false;
}
