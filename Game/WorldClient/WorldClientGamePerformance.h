// How the match ran on this client, reported to the online service after it: the frame rate and
// the round trip to the host sampled once a second from 10 s after the start, their worst values,
// the client steps that waited for the host and the slowest tick. Sent once, in the post-game,
// when the player fills in the report or, at teardown, for a match from a match search.
#pragma once

#include "Game/Qor/Generated/AddGamePerformanceReportRequest.h"

#include <cstdint>

class WorldClient;

class WorldClientGamePerformance
{
public:
    static constexpr float kFirstSampleDelaySeconds = 10.0f;
    static constexpr float kSampleIntervalSeconds = 1.0f;
    // The rating that asks for the log to go with the report.
    static constexpr int32_t kRatingWithLog = 1;

    explicit WorldClientGamePerformance(WorldClient& client);
    WorldClientGamePerformance(const WorldClientGamePerformance&) = delete;
    WorldClientGamePerformance& operator=(const WorldClientGamePerformance&) = delete;

    // At the start of the game; the first sample is due 10 s later.
    void StartSampling();
    // Every frame.
    void Update();
    // A client step that ran no tick.
    void CountWaitingForServer() { ++waitingForServerCount; }
    // The milliseconds one tick took; the longest is kept.
    void RecordTickTime(int32_t milliseconds);
    // The report with the player's text and ratings; only in the post-game of a set-up client and once.
    void SendReport(const char* text, int32_t fpsRating, int32_t lagRating);
    // The report as SendReport would fill it.
    Qor::AddGamePerformanceReportRequest MakeReport(const char* text, int32_t fpsRating, int32_t lagRating) const;
    // At teardown: a match from a match search reports first, unasked.
    void Reset();

    bool HasSentReport() const { return hasSentReport; }
    bool HasStartedSampling() const { return _hasStartedSampling; }
    int32_t SampleCount() const { return sampleCount; }
    int32_t WorstFrameRate() const { return worstFrameRate; }
    int32_t WorstPing() const { return worstPing; }
    int32_t WaitingForServerCount() const { return waitingForServerCount; }
    int32_t WorstTickMilliseconds() const { return worstTickMilliseconds; }

private:
    WorldClient& client;
    bool hasSentReport = false;
    bool _hasStartedSampling = false;
    float nextSampleTime = 0.0f;
    int32_t sampleCount = 0;
    // Unsigned: a long match of a wild round trip wraps rather than overflows.
    uint32_t frameRateTotal = 0;
    uint32_t pingTotal = 0;
    int32_t worstFrameRate = 0;
    int32_t worstPing = 0;
    int32_t waitingForServerCount = 0;
    int32_t worstTickMilliseconds = 0;
};
