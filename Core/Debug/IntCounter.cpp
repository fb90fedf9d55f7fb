/*
 * Asserts when a snapshot is asked of a counter whose TakesSnapShots answers false.
 */
#include "Core/Debug/IntCounter.h"

#include "Core/Utility/Output.h"

void IntCounter::TakeSnapShot()
{
    ASSERT(false);
}
