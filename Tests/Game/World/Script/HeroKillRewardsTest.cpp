/*
 * Checks the gold a killed hero is worth, computed from the game time and the victim's own streak.
 * A shared fixture fills one reward definition with round numbers; each test sets the world's
 * tick, adjusts the definition or the enemy player's streak, then compares the gold from Compute.
 * The tests edit the definition after the calculator is built, so they rely on Compute reading its
 * current values.
 */
#include "Game/World/Script/HeroKillRewards.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Script/HeroDeathRewardDef.h"
#include "Game/World/World.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class HeroKillRewardsTest : public HighmoorHeroesMatch
{
protected:
    // Between 60 and 460 seconds the base rises by one gold a second, from 100 to 500, so expected
    // values can be read off the time.
    HeroKillRewardsTest()
    {
        def.minBaseHeroKillReward = 100.0f;
        def.minBaseHeroKillRewardTimeThreshold = 60.0f;
        def.maxBasedHeroKillReward = 500.0f;
        def.maxBaseHeroKillRewardTimeThreshold = 460.0f;
        def.heroKillStreakAssetRewardScalarPerKill = 0.5f;
        def.maxHeroKillReward = 600.0f;
        def.heroDeathStreakAssetRewardScalarPerDeath = 0.5f;
        def.minHeroKillReward = 50.0f;
    }

    // The victim's player has the streak: kills (isKill) or deaths in a row. One of the other kind
    // ends whatever streak there was.
    void SetStreak(int32_t count, bool isKill)
    {
        enemyPlayer->IPlayer()->avatar.OnHeroKillOrDeath(!isKill);
        for (int32_t i = 0; i < count; ++i)
            enemyPlayer->IPlayer()->avatar.OnHeroKillOrDeath(isKill);
    }

    // Must stay declared before rewards, which is constructed from it.
    HeroDeathRewardDef def;
    HeroKillRewards rewards{def};
};
} // namespace

TEST_F(HeroKillRewardsTest, TheBaseFollowsTheGameTimeBetweenTheThresholds)
{
    const struct
    {
        float seconds;
        float expected;
    } cases[] = {
        {0.0f, 100.0f}, {60.0f, 100.0f}, {160.0f, 200.0f}, {260.0f, 300.0f}, {460.0f, 500.0f}, {1000.0f, 500.0f},
    };
    for (const auto& c : cases)
    {
        // The world runs 100 ticks to the second.
        world.SetTick(static_cast<int32_t>(c.seconds * 100.0f));
        EXPECT_FLOAT_EQ(rewards.Compute(*enemyHero).GetGold(), c.expected) << c.seconds;
    }
    // A falling base is clamped the other way round.
    std::swap(def.minBaseHeroKillReward, def.maxBasedHeroKillReward);
    world.SetTick(100000);
    EXPECT_FLOAT_EQ(rewards.Compute(*enemyHero).GetGold(), 100.0f);
}

TEST_F(HeroKillRewardsTest, AKillStreakRaisesTheRewardUpToTheCapAndADeathStreakLowersItDownToTheFloor)
{
    const struct
    {
        int32_t count;
        bool isKill;
        float expected;
    } cases[] = {
        // A single kill is no streak: the death streak, now 0, leaves the base.
        {1, true, 300.0f},  {2, true, 450.0f}, {3, true, 600.0f},
        {1, false, 150.0f}, {2, false, 75.0f}, {3, false, 50.0f},
    };
    // 260 seconds, a base of 300. Kills after the first add half the base each (450, 600); each
    // death halves it (150, 75, then 37.5 raised to the floor of 50).
    world.SetTick(26000);
    for (const auto& c : cases)
    {
        SetStreak(c.count, c.isKill);
        EXPECT_FLOAT_EQ(rewards.Compute(*enemyHero).GetGold(), c.expected) << c.count << " " << c.isKill;
    }
}

TEST_F(HeroKillRewardsTest, AVictimWithoutAPlayerIsWorthTheBase)
{
    world.SetTick(26000);
    // This streak would double the enemy hero's reward; the minion must not pick it up.
    SetStreak(3, true);
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 95.0f, 25.0f);
    ASSERT_NE(minion, nullptr);
    EXPECT_FLOAT_EQ(rewards.Compute(*minion).GetGold(), 300.0f);
}

// With t0 not below t1 there is no slope: times up to t0 pay the minimum, later ones the maximum.
TEST_F(HeroKillRewardsTest, ThresholdsOutOfOrderAreReportedAndNeverDivideByZero)
{
    const struct
    {
        float t0;
        float t1;
        float seconds;
        float expected;
    } cases[] = {
        {460.0f, 60.0f, 200.0f, 100.0f},  {460.0f, 60.0f, 460.0f, 100.0f},  {460.0f, 60.0f, 461.0f, 500.0f},
        {100.0f, 100.0f, 100.0f, 100.0f}, {100.0f, 100.0f, 101.0f, 500.0f},
    };
    for (const auto& c : cases)
    {
        def.minBaseHeroKillRewardTimeThreshold = c.t0;
        def.maxBaseHeroKillRewardTimeThreshold = c.t1;
        world.SetTick(static_cast<int32_t>(c.seconds * 100.0f));
        OutputCapture capture;
        EXPECT_FLOAT_EQ(rewards.Compute(*enemyHero).GetGold(), c.expected) << c.t0 << " " << c.t1 << " " << c.seconds;
        EXPECT_EQ(capture.Asserts(), Strings{"t0 < t1"});
    }
}
