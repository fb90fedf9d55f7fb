// The game performance report of a client on a test clock: the samples from 10 s after the start,
// their worst values, the stalls and the slowest tick, and when the report goes to the online
// service (a test stand-in) with which fields.
#include "Game/WorldClient/WorldClientGamePerformance.h"

#include "Core/Network/IpAddress.h"
#include "Game/Qor/QorClient.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeRenderDevice.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Stands in for the online service while it lives: the constructor puts it into g_qorClient and
// the destructor puts the earlier client back.
class ReportQorClient : public QorClient
{
public:
    ReportQorClient()
        : previous(g_qorClient)
    {
        g_qorClient = this;
    }
    ~ReportQorClient() override { g_qorClient = previous; }
    // A copy would restore the global pointer a second time, so copying is ruled out.
    ReportQorClient(const ReportQorClient&) = delete;
    ReportQorClient& operator=(const ReportQorClient&) = delete;

    bool SendRequest(Qor::Message& request) override
    {
        // Requests of other types are accepted but not kept. The report is copied, because the
        // request is only lent for the call.
        if (const auto* report = dynamic_cast<Qor::AddGamePerformanceReportRequest*>(&request))
            reports.push_back(*report);
        return true;
    }

    std::vector<Qor::AddGamePerformanceReportRequest> reports;

private:
    QorClient* previous;
};

class WorldClientGamePerformanceTest : public testing::Test
{
protected:
    // The earlier device is saved before the fake one takes its place. The game id and address set
    // here are the ones the first test expects back in the report.
    WorldClientGamePerformanceTest()
        : previousDevice(g_renderDevice)
    {
        g_renderDevice = &device;
        client.isSetup = true;
        client.setupParams.GameId = 4711;
        client.setupParams.ConnectionEndPoint.ip = IpAddress::FromOctets(10, 1, 2, 3);
    }
    // This body runs before the members are destroyed, so g_renderDevice does not point at a dead
    // device afterwards.
    ~WorldClientGamePerformanceTest() override { g_renderDevice = previousDevice; }

    WorldClientGamePerformance& Performance() { return client.GetGamePerformance(); }
    // One frame with the device's rate and the connection's round trip as given.
    void Frame(float seconds, float frameRate, uint32_t roundTrip)
    {
        // The clock and both readings are set before Update, which takes its sample from them. The
        // product is cut to whole milliseconds: 9.99 s gives 9990 and a further 0.01 s gives 10,
        // which together reach the 10000 of the first sample.
        clock.Advance(static_cast<uint32_t>(seconds * 1000.0f));
        device.frameRate = frameRate;
        client.roundTripMilliseconds = roundTrip;
        Performance().Update();
    }

    // Members are destroyed in reverse order, so the client goes first, while the service, the
    // device and the clock it may use still exist.
    ScopedPlatformSystems platform;
    ScopedTestClock clock;
    FakeRenderDevice device;
    RenderDevice* previousDevice;
    ReportQorClient qor;
    FakeMatchClient client;
};
} // namespace

TEST_F(WorldClientGamePerformanceTest, AMatchShorterThanTenSecondsReportsOnlyZeros)
{
    Performance().StartSampling();
    // 9.9 s is just short of the first sample. The report is still sent, and its averages over no
    // samples have to come out as 0 instead of dividing by zero.
    Frame(9.9f, 60.0f, 40);
    EXPECT_EQ(Performance().SampleCount(), 0);
    client.isInPostGame = true;
    Performance().SendReport("me@example.org", 2, 0);
    ASSERT_EQ(qor.reports.size(), 1u);
    const Qor::AddGamePerformanceReportRequest& report = qor.reports[0];
    EXPECT_EQ(report.gameId, 4711);
    EXPECT_STREQ(report.gameServerIp.GetBuffer(), "10.1.2.3");
    EXPECT_STREQ(report.email.GetBuffer(), "me@example.org");
    EXPECT_FALSE(report.memory.IsEmpty());
    EXPECT_STREQ(report.gameClientVersion.GetBuffer(), platform.coreApp.GetExeVersion().ToString().GetBuffer());
    EXPECT_EQ(report.fpsRating, 2);
    EXPECT_EQ(report.lagRating, 0);
    for (int32_t value : {report.averageFps, report.worstFps, report.averagePing, report.worstPing,
                          report.waitingForServerTickCount, report.worstTickExecuteTimeInMs})
        EXPECT_EQ(value, 0);
}

TEST_F(WorldClientGamePerformanceTest, SamplesComeOnceASecondFromTenSecondsOnWithTheirWorstValues)
{
    // One row is one frame: the first three fields go in, the last three are the totals expected
    // after it.
    struct Step
    {
        float seconds;
        float frameRate;
        uint32_t roundTrip;
        int32_t samples;
        int32_t worstFrameRate;
        int32_t worstPing;
    };
    // Before the start and in the post-game nothing is taken.
    Frame(20.0f, 5.0f, 900);
    // The 20 s before the start do not count towards the ten: the first row below still finds no
    // sample due.
    EXPECT_EQ(Performance().SampleCount(), 0);
    Performance().StartSampling();
    // Counted from the start, the rows fall at 9.99, 10, 10.5, 11, 12 and 15 s, so samples are
    // taken at 10, 11, 12 and 15 s.
    const Step steps[] = {
        {9.99f, 10.0f, 999, 0, 0, 0},   // not yet due
        {0.01f, 59.7f, 80, 1, 59, 80},  // the first sample: the worst values are its own
        {0.5f, 10.0f, 999, 1, 59, 80},  // within the second
        {0.5f, 45.0f, 120, 2, 45, 120}, // lower rate, longer trip: both worse
        {1.0f, 62.0f, 30, 3, 45, 120},  // better: the worst stay
        {3.0f, 50.0f, 100, 4, 45, 120}, // a late frame takes one sample only
    };
    for (const Step& step : steps)
    {
        Frame(step.seconds, step.frameRate, step.roundTrip);
        EXPECT_EQ(Performance().SampleCount(), step.samples) << step.seconds;
        EXPECT_EQ(Performance().WorstFrameRate(), step.worstFrameRate);
        EXPECT_EQ(Performance().WorstPing(), step.worstPing);
    }
    Performance().CountWaitingForServer();
    Performance().CountWaitingForServer();
    // The longer tick comes first, so a result of 7 shows that the maximum is kept and not the
    // latest value.
    Performance().RecordTickTime(7);
    Performance().RecordTickTime(3);
    client.isInPostGame = true;
    // The frame is long overdue and has by far the worst values, so the unchanged count is due to
    // the post-game alone.
    Frame(5.0f, 1.0f, 5000);
    EXPECT_EQ(Performance().SampleCount(), 4);

    const Qor::AddGamePerformanceReportRequest report = Performance().MakeReport("", 0, 2);
    // Both averages are integer divisions: 216 / 4 gives 54 and 330 / 4 gives 82, with the half
    // dropped.
    EXPECT_EQ(report.averageFps, (59 + 45 + 62 + 50) / 4);
    EXPECT_EQ(report.averagePing, (80 + 120 + 30 + 100) / 4);
    EXPECT_EQ(report.waitingForServerTickCount, 2);
    EXPECT_EQ(report.worstTickExecuteTimeInMs, 7);
}

TEST_F(WorldClientGamePerformanceTest, AReportGoesOnceAndOnlyInThePostGameWithTheLogForARatingOfOne)
{
    OutputCapture capture;
    // The log file has to be open before the line is printed, so that the line can be found in the
    // report's log.
    capture.GetOutput().OpenLogFile((platform.Folder().Path() + "/Log-performance.txt").c_str());
    OUTPUT_PRINT("a line of the match");
    // A refused call does not use up the one report: the call in the post-game below still goes
    // through.
    Performance().SendReport("early", 1, 1);
    EXPECT_TRUE(qor.reports.empty()) << "not before the post-game";

    client.isInPostGame = true;
    // MakeReport only builds a report. These calls neither send anything nor mark the report as
    // sent, or the count of one below would fail.
    for (int32_t rating : {0, 2})
        EXPECT_TRUE(Performance().MakeReport("", rating, rating).log.IsEmpty()) << rating;
    EXPECT_NE(std::string(Performance().MakeReport("", 0, 1).log.GetBuffer()).find("a line of the match"),
              std::string::npos);
    Performance().SendReport("asked", 1, 0);
    // Other ratings and another address make no difference once a report has gone; the first one
    // stands.
    Performance().SendReport("asked again", 2, 2);
    ASSERT_EQ(qor.reports.size(), 1u);
    EXPECT_STREQ(qor.reports[0].email.GetBuffer(), "asked");
    EXPECT_NE(std::string(qor.reports[0].log.GetBuffer()).find("a line of the match"), std::string::npos);
    EXPECT_TRUE(Performance().HasSentReport());
    capture.GetOutput().CloseLogFile();
}

TEST_F(WorldClientGamePerformanceTest, TheTeardownReportsAMatchedGameInItsPostGameOnly)
{
    client.setupParams.hasMatchSearch = true;
    Performance().StartSampling();
    // Reset ends the sampling whether or not a report goes out.
    Performance().Reset();
    EXPECT_TRUE(qor.reports.empty()) << "torn down before the post-game";
    EXPECT_FALSE(Performance().HasStartedSampling());

    Performance().StartSampling();
    client.isInPostGame = true;
    // Reset sends before it clears: the report goes out without an address or ratings, and
    // afterwards the sent mark is gone again.
    Performance().Reset();
    ASSERT_EQ(qor.reports.size(), 1u);
    EXPECT_TRUE(qor.reports[0].email.IsEmpty());
    EXPECT_EQ(qor.reports[0].fpsRating, 0);
    EXPECT_FALSE(Performance().HasSentReport()) << "the next match may report again";

    client.setupParams.hasMatchSearch = false;
    // The client is still in its post-game, so the missing match search is the only thing that
    // holds the report back.
    Performance().Reset();
    EXPECT_EQ(qor.reports.size(), 1u) << "an unmatched game reports only when asked";
}
