// The rich presence a client publishes through the Steam stand-in: once a minute of game time from
// the start, with the active player's hero and statistics, and an empty record at the teardown.
#include "Game/WorldClient/WorldClientRichPresence.h"

#include "Game/Entity/EntityDefId.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/World.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSteamScope.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Gives each test a client whose world holds known figures for player 2, so the published values
// can be compared with fixed texts.
class WorldClientRichPresenceTest : public testing::Test
{
protected:
    WorldClientRichPresenceTest()
    {
        EntityDefId hero;
        hero.SetName("Hero_Marrowind");
        client.heroUnit = hero.GetProxyEntity();
        client.activePlayerIndex = 2;
        client.world = &world;
        WorldStatistics& statistics = world.Statistics();
        statistics.SetPlayerValue(WorldStatisticType::HeroKills, 2, 3.0f);
        statistics.SetPlayerValue(WorldStatisticType::HeroKillAssists, 2, 5.0f);
        statistics.SetPlayerValue(WorldStatisticType::HeroDeaths, 2, 1.0f);
    }

    // The keys of every record published since the last call, in order, each as key=value.
    std::vector<std::string> TakePublished()
    {
        std::vector<std::string> lines;
        for (const auto& [key, value] : steam.platform.setRichPresence)
            lines.push_back(key + "=" + value);
        // Emptying the list is what lets the next call return only what was published after this
        // one.
        steam.platform.setRichPresence.clear();
        return lines;
    }
    void AtSecond(int32_t seconds)
    {
        // The world counts 100 ticks to a second, so AtSecond(59) sets tick 5900, and one update
        // then decides whether a record is due.
        world.SetTick(seconds * 100);
        client.GetRichPresence().Update();
    }

    ScopedWorldSystems systems;
    FakeSteamScope steam;
    World world{"Client"};
    FakeMatchClient client;
};
} // namespace

TEST_F(WorldClientRichPresenceTest, TheMatchIsPublishedAtTheStartAndThenOnceAMinute)
{
    // No game mode was loaded into this world, so its id is published empty, while the key itself
    // is still sent.
    const std::vector<std::string> atStart = {"pi_worldgamemodeid=", "pi_hero=Hero_Marrowind", "pi_time=0",
                                              "pi_kills=3",          "pi_assists=5",           "pi_deaths=1"};
    AtSecond(0);
    EXPECT_EQ(TakePublished(), atStart);
    AtSecond(59);
    EXPECT_TRUE(TakePublished().empty());
    // Changed within the minute: the new count must not go out before second 60.
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, 2, 4.0f);
    AtSecond(60);
    const std::vector<std::string> published = TakePublished();
    ASSERT_EQ(published.size(), 6u);
    EXPECT_EQ(published[2], "pi_time=60");
    EXPECT_EQ(published[3], "pi_kills=4");
    AtSecond(119);
    EXPECT_TRUE(TakePublished().empty());

    // The reset publishes at once, without an update, and its time is 0 although the world stands
    // at second 119.
    client.GetRichPresence().Reset();
    const std::vector<std::string> empty = {"pi_worldgamemodeid=", "pi_hero=",     "pi_time=0",
                                            "pi_kills=0",          "pi_assists=0", "pi_deaths=0"};
    EXPECT_EQ(TakePublished(), empty);
}

TEST_F(WorldClientRichPresenceTest, WithoutAPlayerHeroOrWorldTheRecordIsEmptyWhereThatIsMissing)
{
    // 4250 ticks are 42.5 seconds; the record keeps whole seconds, hence 42 below.
    world.SetTick(4250);
    client.heroUnit = nullptr;
    // With index -1 no statistics are read, although player 2 still has some in the world.
    client.activePlayerIndex = -1;
    SteamPlayingInfo info = client.GetRichPresence().MakePlayingInfo();
    EXPECT_STREQ(info.hero.GetBuffer(), "");
    EXPECT_EQ(info.time, 42);
    EXPECT_EQ(info.kills + info.assists + info.deaths, 0);
    client.world = nullptr;
    info = client.GetRichPresence().MakePlayingInfo();
    EXPECT_EQ(info.time, 0);
}
