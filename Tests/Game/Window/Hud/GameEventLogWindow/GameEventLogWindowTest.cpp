// The game event log on a match of two heroes whose client world feeds it from its deaths: the
// entry a hero kill writes, six entries at most with the newest lowest, expiry on world time
// (at now, and at once with a zero display duration), a spectator's view, a victim the active
// player owned against another killer, and the assist icons' leftward places.
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindow.h"

#include "Core/Math/Rect.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/EntityList.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <vector>

class GameEventLogWindowTest : public TwoHeroMatch
{
protected:
    GameEventLogWindowTest()
        : savedDuration(g_worldConst->userInterface.gameEventDisplayDuration)
    {
        client.world = &other;
        client.activePlayerIndex = kFirstPlayer;
        client.activeTeamIndex = 0;
        client.gameEventLog = &log;
        log.SetClient(&client);
        GameEventLogEventSharedDef& shared = log.GetDef().sharedDef;
        shared.topRightBegin = Point(10, 20);
        shared.size = Size(200, 40);
        shared.stride = 44.5f;
        shared.assistTopRightBegin = Point(210, 8);
        shared.assistSize = Size(24, 24);
        shared.assistStride = 26.0f;
        log.SetArea(Rect(1000, 100, 1500, 500));
        other.SetWorldClient(&client, nullptr);
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity&) {});
    }
    ~GameEventLogWindowTest() override
    {
        OutputCapture capture;
        log.ClearEvents();
        client.gameEventLog = nullptr;
        client.shouldSendGameSignals = false;
        TeardownWorlds();
        g_worldConst->userInterface.gameEventDisplayDuration = savedDuration;
    }

    // The hero of victimPlayer dies to the other hero on both worlds; the death is processed on the
    // next tick. It comes back to life at once, ready for the next kill.
    void KillHero(int32_t victimPlayer)
    {
        const int32_t killerPlayer = victimPlayer == kFirstPlayer ? kSecondPlayer : kFirstPlayer;
        for (World* each : {&world, &other})
        {
            Entity* victim = Hero(*each, victimPlayer);
            Entity* killer = Hero(*each, killerPlayer);
            RunAsSimulation(*each, [&] {
                victim->IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, -1, DamageInfo(), nullptr, nullptr);
            });
        }
        Run(1);
        for (World* each : {&world, &other})
        {
            Entity* victim = Hero(*each, victimPlayer);
            RunAsSimulation(*each, [&] { victim->IUnit()->death.RespawnInPlace(); });
        }
    }

    float Now() const { return other.GetTimeSeconds(); }

    float savedDuration;
    FakeWorldClient client;
    GameEventLogWindow log;
};

TEST_F(GameEventLogWindowTest, AHeroKillWritesItsEntryForTheKillersSide)
{
    KillHero(kSecondPlayer);
    ASSERT_EQ(log.EventCount(), 1);
    const GameEventLogEvent& entry = log.GetEvent(0);
    EXPECT_EQ(entry.Type(), GameEventLogEventType::HeroKill);
    EXPECT_TRUE(entry.IsFriendly()) << "the active player's side killed";
    EXPECT_TRUE(entry.IsActivePlayerEvent()) << "the active player's hero killed";
    // The death is processed on the tick after it: its time is between the death's and now.
    EXPECT_GE(entry.ExpiryTime(), Hero(other, kSecondPlayer)->IUnit()->death.TimeOfDeath() + savedDuration);
    EXPECT_LE(entry.ExpiryTime(), Now() + savedDuration);
    EXPECT_EQ(entry.AssistCount(), 0) << "nobody else hurt the hero";
    EXPECT_EQ(entry.Parent(), &log);
    EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);

    // A client without a log, and a host's world, write nothing.
    client.gameEventLog = nullptr;
    KillHero(kSecondPlayer);
    EXPECT_EQ(log.EventCount(), 1);
}

TEST_F(GameEventLogWindowTest, ASeventhEventDropsTheOldestAndTheNewestIsLowest)
{
    std::vector<float> expiries;
    for (int32_t i = 0; i < 7; ++i)
    {
        KillHero(i % 2 == 0 ? kSecondPlayer : kFirstPlayer);
        expiries.push_back(log.GetEvent(log.EventCount() - 1).ExpiryTime());
    }
    ASSERT_EQ(log.EventCount(), GameEventLogWindow::kMaxEventCount);
    for (int32_t i = 0; i < log.EventCount(); ++i)
    {
        SCOPED_TRACE(i);
        const GameEventLogEvent& entry = log.GetEvent(i);
        EXPECT_EQ(entry.ExpiryTime(), expiries[i + 1]) << "the first was dropped";
        // Anchored to the log's top-right corner: 10 from its right, 20 + i * 44.5 (truncated) from
        // its top.
        EXPECT_EQ(entry.Area(), Rect(1500 - 10 - 200, 100 + 20 + static_cast<int32_t>(i * 44.5f), 1500 - 10,
                                     100 + 20 + static_cast<int32_t>(i * 44.5f) + 40));
    }
    // Even kills are the second hero's deaths: friendly and the active player's; odd ones its own.
    EXPECT_FALSE(log.GetEvent(0).IsFriendly()) << "the second kill: the active player's hero died";
    EXPECT_TRUE(log.GetEvent(0).IsActivePlayerEvent()) << "its own hero was the victim";
    EXPECT_TRUE(log.GetEvent(1).IsFriendly());
    EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);
}

TEST_F(GameEventLogWindowTest, AnEntryExpiresWhenNowReachesItsTime)
{
    // A zero duration: the entry expires at the first update, now being its time.
    g_worldConst->userInterface.gameEventDisplayDuration = 0.0f;
    KillHero(kSecondPlayer);
    ASSERT_EQ(log.EventCount(), 1);
    EXPECT_LE(log.GetEvent(0).ExpiryTime(), Now());
    log.ExpireEvents();
    EXPECT_EQ(log.EventCount(), 0);

    g_worldConst->userInterface.gameEventDisplayDuration = 0.05f;
    KillHero(kSecondPlayer);
    KillHero(kFirstPlayer);
    ASSERT_EQ(log.EventCount(), 2);
    const float firstExpiry = log.GetEvent(0).ExpiryTime();
    int32_t ticks = 0;
    for (; ticks < 20 && Now() < firstExpiry; ++ticks)
    {
        log.ExpireEvents();
        ASSERT_EQ(log.EventCount(), 2) << "still before its time at " << Now();
        Run(1);
    }
    log.ExpireEvents();
    ASSERT_EQ(log.EventCount(), 1) << "the first is gone once now reaches its time";
    EXPECT_GT(log.GetEvent(0).ExpiryTime(), firstExpiry);
    EXPECT_EQ(log.GetEvent(0).Area().top, 100 + 20) << "the second moved up to the top";
}

TEST_F(GameEventLogWindowTest, ASpectatorSeesEveryVictimFriendlyAndOwnerlessPartsAsItsOwn)
{
    client.activePlayerIndex = -1;
    client.activeTeamIndex = -1;
    KillHero(kSecondPlayer);
    ASSERT_EQ(log.EventCount(), 1);
    EXPECT_FALSE(log.GetEvent(0).IsFriendly()) << "a killing player is friendly to no spectator";
    EXPECT_FALSE(log.GetEvent(0).IsActivePlayerEvent());

    // A victim of no player, killed by a unit of no player.
    Entity* creep = CreateUnit(other, "Minion_Fenguard", 1, 95.0f, 30.0f);
    Entity* killer = CreateUnit(other, "Minion_Fenguard", 0, 95.0f, 32.0f);
    GameEventLogEvent& entry = log.AddEvent(GameEventLogEventType::StructureKill, *creep);
    EXPECT_TRUE(entry.IsFriendly()) << "no side is the spectator's";
    EXPECT_TRUE(entry.IsActivePlayerEvent()) << "no owner, as no active player";
    log.SetSecondary(nullptr, entry, killer);
    EXPECT_FALSE(entry.IsFriendly()) << "the killer unit is on no spectator's side";
    EXPECT_TRUE(entry.IsActivePlayerEvent()) << "an ownerless killer too";

    OutputCapture capture;
    log.SetSecondary(nullptr, entry, nullptr);
    EXPECT_EQ(capture.Asserts().size(), 1u) << "neither killer player nor killer unit";
}

TEST_F(GameEventLogWindowTest, AVictimTheActivePlayerOwnedStaysItsEventUnderAnotherKiller)
{
    client.activePlayerIndex = kSecondPlayer;
    client.activeTeamIndex = 1;
    KillHero(kSecondPlayer);
    ASSERT_EQ(log.EventCount(), 1);
    EXPECT_TRUE(log.GetEvent(0).IsActivePlayerEvent());
    EXPECT_FALSE(log.GetEvent(0).IsFriendly());
}

TEST_F(GameEventLogWindowTest, AssistIconsGoLeftwardsAndBadPlayersAreSkipped)
{
    KillHero(kSecondPlayer);
    ASSERT_EQ(log.EventCount(), 1);
    GameEventLogEvent& entry = log.GetEvent(0);
    EntityList players;
    players.PushBack(other.Players().GetPlayer(kSecondPlayer));
    players.PushBack(nullptr);
    players.PushBack(Hero(other, kFirstPlayer));
    players.PushBack(other.Players().GetPlayer(kFirstPlayer));
    OutputCapture capture;
    log.AddAssisters(entry, players);
    EXPECT_EQ(capture.Asserts().size(), 2u) << "a missing player and a unit that is no player";
    ASSERT_EQ(entry.AssistCount(), 2);
    const Rect area = entry.Area();
    for (int32_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const int32_t right = area.right - 210 - i * 26;
        EXPECT_EQ(entry.AssistIconRect(i), Rect(right - 24, area.top + 8, right, area.top + 8 + 24));
    }
    log.GetDef().sharedDef.assistStride = 0.0f;
    EXPECT_EQ(entry.AssistIconRect(1), entry.AssistIconRect(0)) << "a zero stride stacks them";
}
