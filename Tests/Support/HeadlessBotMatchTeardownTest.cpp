// The whole match of seed 107, played to the end of its recording and torn down: its end finds an
// ability in a use that watches the buff it spawned, which the teardown releases first. The part
// of the match that reaches the first such use is torn down under the sanitizers
// (WorldTeardownTest).
#include "Support/HeadlessBotMatchTeardown.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(HeadlessBotMatchTest, TheMatchOfSeed107PlaysToItsEndAndTearsDownWithoutAReport)
{
    HeadlessMatch match(HeadlessBotMatchTeardown::Seats(), HeadlessBotMatchTeardown::kSeed,
                        HeadlessBotMatchTeardown::kGameMode);
    World& host = match.Host();
    int32_t recordingEnd = -1;
    {
        // What the match reports as it plays is the whole match's to check (HeadlessBotMatchTest.cpp).
        OutputCapture capture;
        recordingEnd = match.RunHostToRecordingEnd(
            HeadlessBotMatchTeardown::kLongestTicks + 500, [](HeadlessMatch&, int32_t) {}, false);
    }
    EXPECT_NE(recordingEnd, -1);
    EXPECT_TRUE(host.GetGameOver().IsGameOver());
    OutputCapture capture;
    host.TeardownState();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
    EXPECT_EQ(host.Entities().EntityCount(), 0);
}
