#include "Game/WorldClient/WorldClientPingLimiter.h"

#include "Game/Command/Type/PingCommand.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldClientPingLimiterTest : public testing::Test
{
protected:
    // Whether the client lets a ping go out.
    bool Send()
    {
        PingCommand ping;
        ping.pingType = WorldPingType::Alert;
        return ping.EvaluateShouldSendCommandOnClient(&client);
    }

    // Pings sent one after another, with a client step after each when asked; how many went out.
    int Burst(int pingCount, bool withClientSteps)
    {
        int sentCount = 0;
        for (int i = 0; i < pingCount; ++i)
        {
            sentCount += Send() ? 1 : 0;
            if (withClientSteps)
                client.pingLimiter.Update();
        }
        return sentCount;
    }

    ScopedTestClock clock;
    FakeMatchClient client;
};
} // namespace

TEST_F(WorldClientPingLimiterTest, AfterAQuietSpellTheFirstPingComesBackAtTheNextStepThenOneEveryFiveSeconds)
{
    clock.Advance(6000);
    OutputCapture capture;
    EXPECT_EQ(Burst(5, true), 4);
    EXPECT_EQ(client.inputFeedbacks, std::vector<InputFeedbackId>{InputFeedbackId::SendPingFailed});
    EXPECT_EQ(capture.Prints(), (Strings{"Allowed Ping Count = 3\n", "Ping Command blocked. Too many pings!\n"}));

    // The refill clock runs from the refill at 6 s, not from the refused ping.
    clock.Advance(5000);
    client.pingLimiter.Update();
    EXPECT_FALSE(Send());
    clock.Advance(1);
    client.pingLimiter.Update();
    EXPECT_EQ(client.pingLimiter.AllowedPingCount(), 1);
    EXPECT_TRUE(Send());
    EXPECT_FALSE(Send());
}

TEST_F(WorldClientPingLimiterTest, WithoutClientStepsOnlyTheHeldPingsGoOut)
{
    clock.Advance(60000);
    EXPECT_EQ(Burst(5, false), WorldClientPingLimiter::kMaxAllowedPingCount);
    EXPECT_EQ(client.inputFeedbacks.size(), 2u);
}

TEST_F(WorldClientPingLimiterTest, AFullAllowanceKeepsItsRefillTimeAndATeardownFillsItAgain)
{
    // Steps while the allowance is full leave the refill time at 0 s.
    clock.Advance(1000);
    client.pingLimiter.Update();
    clock.Advance(9000);
    client.pingLimiter.Update();
    EXPECT_TRUE(Send());
    client.pingLimiter.Update();
    EXPECT_EQ(client.pingLimiter.AllowedPingCount(), 3) << "given back at once: the last refill lies 10 s back";

    EXPECT_EQ(Burst(3, false), 3);
    client.pingLimiter.Teardown();
    EXPECT_EQ(client.pingLimiter.AllowedPingCount(), 3);
    // The refill at 10 s still counts after the teardown.
    EXPECT_EQ(Burst(3, false), 3);
    clock.Advance(5000);
    client.pingLimiter.Update();
    EXPECT_EQ(client.pingLimiter.AllowedPingCount(), 0);
}

TEST_F(WorldClientPingLimiterTest, APingCheckWithoutAClientIsReportedAndRefused)
{
    OutputCapture capture;
    PingCommand ping;
    EXPECT_FALSE(ping.EvaluateShouldSendCommandOnClient(nullptr));
    EXPECT_EQ(capture.Asserts(), Strings{"worldClient != NULL"});
}
