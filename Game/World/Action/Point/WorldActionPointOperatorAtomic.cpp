/*
 * Tests each time separately against exactly zero and returns nothing a caller could branch on.
 */
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"

#include "Core/Utility/Output.h"

void WorldActionPointOperatorAtomic::AssertActsNow(float delayTime, float travelTime)
{
    ASSERT_AS(delayTime == 0.0f, "delayTime == 0.f");
    ASSERT_AS(travelTime == 0.0f, "travelTime == 0.f");
}
