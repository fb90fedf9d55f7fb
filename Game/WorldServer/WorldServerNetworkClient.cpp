/*
 * Holds what the host tracks for one connection: its identity in log lines, how far it has
 * acknowledged ticks and how many of its packets were refused. In the acknowledgement fields -1
 * means none yet or nothing outstanding. Callers pass in the current time, so it must come from
 * one clock.
 */
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include "Core/Utility/Output.h"

#include <algorithm>

WorldServerNetworkClient::WorldServerNetworkClient(int32_t socketUid, const char* ip)
    : socketUid(socketUid)
{
    if (ASSERT_AS(ip != nullptr, "_ip != NULL"))
        _ip = ip;
}

FixedString<300> WorldServerNetworkClient::ToText() const
{
    return FixedString<300>("{ Ip:%s , SocketUid:%d }", _ip.GetBuffer(), socketUid);
}

void WorldServerNetworkClient::SetLastAckedTickFromLoadState(int32_t newAckedTick, int32_t now)
{
    OUTPUT_PRINT("WorldServerNetworkClient::SetLastAckedTickFromLoadState { socketUid:%d , newAckedTick:%d }",
                 socketUid, newAckedTick);
    // Only the first loaded state sets the starting tick; a repeat cannot move it back.
    if (lastAckedTick != -1)
    {
        OUTPUT_PRINT("*** Ignoring a second loaded state. { SocketUid:%d , LastAckedTick:%d , NewAckedTick:%d }",
                     socketUid, lastAckedTick, newAckedTick);
        return;
    }
    if (!ASSERT(newAckedTick != -1))
        return;
    lastAckedTick = newAckedTick;
    lastAckTime = now;
    firstUnacknowledgedSendTime = -1;
}

void WorldServerNetworkClient::Acknowledge(int32_t tick, int32_t now)
{
    // A late acknowledgement of 115 after 120 leaves 120 but still refreshes the time.
    lastAckedTick = std::max(lastAckedTick, tick);
    lastAckTime = now;
    firstUnacknowledgedSendTime = -1;
}

void WorldServerNetworkClient::OnCommandsSent(int32_t now)
{
    // Later sends keep the oldest time: sends at 100 and 150 give 200 ms at 300.
    if (firstUnacknowledgedSendTime == -1)
        firstUnacknowledgedSendTime = now;
}

int32_t WorldServerNetworkClient::UnacknowledgedMilliseconds(int32_t now) const
{
    return firstUnacknowledgedSendTime == -1 ? 0 : now - firstUnacknowledgedSendTime;
}

bool WorldServerNetworkClient::CountRefusal(int32_t now, int32_t windowMilliseconds, int32_t maxRefusalsPerWindow)
{
    // The window opens at its first refusal and is not sliding.
    if (refusalsInWindow == 0 || now - refusalWindowStart >= windowMilliseconds)
    {
        refusalWindowStart = now;
        refusalsInWindow = 0;
    }
    ++refusalsInWindow;
    ++unreportedRefusals;
    ++refusedPacketCount;
    return refusalsInWindow > maxRefusalsPerWindow;
}
