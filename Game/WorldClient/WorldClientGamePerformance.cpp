/*
 * Gathers frame rate, round trip, tick time and wait figures during a match and turns them into
 * one report request. Update takes at most one sample per call and stops in the post-game, so the
 * averages no longer move when SendReport is allowed to run. MakeReport only reads the fields;
 * SendReport adds the conditions and the once-only mark. Reset may send a last report, so it does
 * that before it clears the fields the report is built from.
 */
#include "Game/WorldClient/WorldClientGamePerformance.h"

#include "Core/Render/RenderDevice.h"
#include "Core/String/FixedString.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/QorClient.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <climits>

namespace
{
// The device's frames a second as a whole number; 0 without a device, and for a rate that is no
// number, which no integer holds.
int32_t FrameRate()
{
    const float rate = g_renderDevice != nullptr ? g_renderDevice->GetFrameRate() : 0.0f;
    // Negated on purpose: every comparison with NaN is false, so this form sends NaN and negative
    // rates to 0, while "rate < 0" would let NaN reach the cast.
    if (!(rate >= 0.0f))
        return 0;
    // The cap comes before the cast because converting a float beyond the range of int32_t,
    // infinity included, is undefined.
    return static_cast<int32_t>(std::min(rate, 1.0e6f));
}
} // namespace

WorldClientGamePerformance::WorldClientGamePerformance(WorldClient& client_)
    : client(client_)
{
}

void WorldClientGamePerformance::StartSampling()
{
    ASSERT_AS(!_hasStartedSampling, "!_hasStartedSampling");
    _hasStartedSampling = true;
    nextSampleTime = RealTime::GetSeconds() + kFirstSampleDelaySeconds;
}

void WorldClientGamePerformance::Update()
{
    if (client.IsInPostGame() || !_hasStartedSampling)
        return;
    const float now = RealTime::GetSeconds();
    if (now < nextSampleTime)
        return;
    // Counted from now and not from the missed due time, so a long stall yields one sample instead
    // of a burst. A sample due at 60.0 and taken at 60.4 puts the next at 61.4.
    nextSampleTime = now + kSampleIntervalSeconds;
    ++sampleCount;
    const int32_t frameRate = FrameRate();
    frameRateTotal += static_cast<uint32_t>(frameRate);
    // 0 stands for no value yet, so the first rate is taken as it is; 60, 45, 50 then leave 45.
    if (frameRate < worstFrameRate || worstFrameRate == 0)
        worstFrameRate = frameRate;
    const int32_t ping =
        static_cast<int32_t>(std::min<uint32_t>(client.RoundTripMilliseconds(), static_cast<uint32_t>(INT32_MAX)));
    pingTotal += static_cast<uint32_t>(ping);
    if (ping > worstPing || worstPing == 0)
        worstPing = ping;
}

void WorldClientGamePerformance::RecordTickTime(int32_t milliseconds)
{
    if (milliseconds > worstTickMilliseconds)
        worstTickMilliseconds = milliseconds;
}

Qor::AddGamePerformanceReportRequest WorldClientGamePerformance::MakeReport(const char* text, int32_t fpsRating,
                                                                            int32_t lagRating) const
{
    const WorldClientSetupParams& params = client.GetSetupParams();
    Qor::AddGamePerformanceReportRequest report;
    report.gameId = params.GameId;
    const IpAddress& address = params.ConnectionEndPoint.ip;
    report.gameServerIp.Append(
        FixedString<32>("%d.%d.%d.%d", address.Octet(0), address.Octet(1), address.Octet(2), address.Octet(3)));
    report.email.Append(text != nullptr ? text : "");
    if (g_coreApp != nullptr)
    {
        report.memory.Append(g_coreApp->GetProcessMemoryReport());
        report.gameClientVersion.Append(g_coreApp->GetExeVersion().ToString());
    }
    report.fpsRating = fpsRating;
    report.lagRating = lagRating;
    // Unsigned, as the service's averages always were; nothing to average leaves them 0.
    if (sampleCount > 0)
    {
        // Integer division drops the fraction: rates of 59, 60 and 60 total 179 and average 59.
        report.averageFps = static_cast<int32_t>(frameRateTotal / static_cast<uint32_t>(sampleCount));
        report.averagePing = static_cast<int32_t>(pingTotal / static_cast<uint32_t>(sampleCount));
    }
    report.worstFps = worstFrameRate;
    report.worstPing = worstPing;
    report.waitingForServerTickCount = waitingForServerCount;
    report.worstTickExecuteTimeInMs = worstTickMilliseconds;
    // Either rating can ask for the log. The report Reset sends passes 0 for both and so goes
    // without it.
    if ((fpsRating == kRatingWithLog || lagRating == kRatingWithLog) && g_output != nullptr)
        g_output->ReadLogFile(report.log);
    return report;
}

void WorldClientGamePerformance::SendReport(const char* text, int32_t fpsRating, int32_t lagRating)
{
    if (!client.IsSetup() || !client.IsInPostGame() || hasSentReport)
        return;
    Qor::AddGamePerformanceReportRequest report = MakeReport(text, fpsRating, lagRating);
    if (g_qorClient != nullptr)
        g_qorClient->SendRequest(report);
    hasSentReport = true;
}

void WorldClientGamePerformance::Reset()
{
    // SendReport still applies its own conditions: a match left before the post-game sends
    // nothing, and one the player already reported is not sent twice. That needs hasSentReport
    // intact until after this call.
    if (client.IsSetup() && client.GetSetupParams().hasMatchSearch)
        SendReport("", 0, 0);
    hasSentReport = false;
    _hasStartedSampling = false;
    nextSampleTime = 0.0f;
    sampleCount = 0;
    frameRateTotal = 0;
    pingTotal = 0;
    worstFrameRate = 0;
    worstPing = 0;
    waitingForServerCount = 0;
    worstTickMilliseconds = 0;
}
