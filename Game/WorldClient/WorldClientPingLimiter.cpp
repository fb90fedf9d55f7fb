/*
 * TryUsePing takes from the allowance and Update returns at most one ping per call, so the count
 * stays between 0 and kMaxAllowedPingCount.
 */
#include "Game/WorldClient/WorldClientPingLimiter.h"

#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/WorldClient/WorldClient.h"

WorldClientPingLimiter::WorldClientPingLimiter(WorldClient& owner)
    : owner(owner)
{
}

void WorldClientPingLimiter::Update()
{
    // A full allowance leaves lastRefillTime as it is: with a refill at 10 s and a ping at 40 s,
    // the next Update refills at once, the one after only past 45 s.
    if (allowedPingCount >= kMaxAllowedPingCount)
        return;
    const float now = RealTime::GetSeconds();
    if (now - lastRefillTime <= kRefillSeconds)
        return;
    ++allowedPingCount;
    lastRefillTime = now;
    OUTPUT_PRINT("Allowed Ping Count = %d", allowedPingCount);
}

bool WorldClientPingLimiter::TryUsePing()
{
    if (allowedPingCount > 0)
    {
        --allowedPingCount;
        return true;
    }
    owner.ShowInputFeedback(InputFeedbackId::SendPingFailed);
    OUTPUT_PRINT("Ping Command blocked. Too many pings!");
    return false;
}

void WorldClientPingLimiter::Teardown()
{
    allowedPingCount = kMaxAllowedPingCount;
}
