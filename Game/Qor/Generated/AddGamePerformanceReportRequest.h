// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
// Combines two ratings, for frame rate and lag, with measured figures that go with them, and adds
// the machine, client version and log as text.
class AddGamePerformanceReportRequest
    : public MessageOf<AddGamePerformanceReportRequest, MessageId::AddGamePerformanceReportRequest>
{
public:
    int64_t gameId = 0;
    DynamicString gameServerIp;
    DynamicString email;
    DynamicString memory;
    DynamicString gameClientVersion;
    int32_t fpsRating = 0;
    // The average and the worst value are separate fields; nothing here derives one from the other
    // or checks that they agree.
    int32_t averageFps = 0;
    int32_t worstFps = 0;
    int32_t lagRating = 0;
    int32_t averagePing = 0;
    int32_t worstPing = 0;
    int32_t waitingForServerTickCount = 0;
    // In milliseconds, unlike waitingForServerTickCount above, which is a count.
    int32_t worstTickExecuteTimeInMs = 0;
    DynamicString log;

    // The numbers start at 0 and are visited whether or not they were set, so a 0 can also mean
    // that no value was filled in.
    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.String("gameServerIp", gameServerIp);
        io.String("email", email);
        io.String("memory", memory);
        io.String("gameClientVersion", gameClientVersion);
        io.Int("fpsRating", fpsRating);
        io.Int("averageFps", averageFps);
        io.Int("worstFps", worstFps);
        io.Int("lagRating", lagRating);
        io.Int("averagePing", averagePing);
        io.Int("worstPing", worstPing);
        io.Int("waitingForServerTickCount", waitingForServerTickCount);
        io.Int("worstTickExecuteTimeInMs", worstTickExecuteTimeInMs);
        io.String("log", log);
    }
};
} // namespace Qor
