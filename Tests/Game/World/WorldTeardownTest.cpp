// A state torn down in the middle of a use that ends with the buff it spawned: the buffs go before
// the abilities, and stopping the use afterwards must not reach the buff it watched. The match of
// seed 107 is played until an ability watches such a buff (the whole match and its end are played
// in the optimised build, HeadlessBotMatchTeardownTest), then torn down under the sanitizers.
#include "Support/HeadlessBotMatchTeardown.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(WorldTeardownTest, AStateTornDownWhileAnAbilityWatchesItsBuffTouchesNothingItReleased)
{
    HeadlessMatch match(HeadlessBotMatchTeardown::Seats(), HeadlessBotMatchTeardown::kSeed,
                        HeadlessBotMatchTeardown::kGameMode);
    World& host = match.Host();
    ASSERT_TRUE(host.IsStateValid());
    bool isWatched = false;
    {
        OutputCapture capture;
        for (int32_t tick = 1; tick <= HeadlessBotMatchTeardown::kLongestTicks && !isWatched; ++tick)
        {
            host.SetTick(tick);
            host.ExecuteTick();
            isWatched = HeadlessBotMatchTeardown::IsABuffWatched(host);
        }
    }
    ASSERT_TRUE(isWatched) << "no use watched a buff before tick " << host.GetTick();
    OutputCapture capture;
    host.TeardownState();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts())
                                   << testing::PrintToString(capture.Errors());
    EXPECT_FALSE(host.IsStateValid());
    EXPECT_EQ(host.Entities().EntityCount(), 0);
    EXPECT_EQ(host.Entities().EntitiesOfType(EntityType::Buff).Count(), 0);
    EXPECT_EQ(host.Entities().EntitiesOfType(EntityType::Ability).Count(), 0);
}
