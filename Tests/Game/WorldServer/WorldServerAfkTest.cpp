/*
 * Drives the idle-player tracker through a real match host, with the test acting as the clock.
 * Start builds a host with chosen constants and seats the players. At and Run then set the world's
 * tick, feed in player events and run the tracker's step. Results are read back from the tracker's
 * point counters, the flag in the lobby slot, the host's printed lines and the packets at the
 * client. The constants live in the global g_worldConst, so a test has to go through Start to get
 * known values. A hundred ticks make one second, so tick 2050 is 20.5 seconds.
 */
#include "Game/WorldServer/WorldServerAfk.h"

#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Seat 0 holds a connected human, seat 1 a human who never connected, seats 2 and 3 computer
// players. The test sets the world's tick and runs the tracker's step as the host's tick would.
// Unless a test says otherwise nobody is warned, kicked or decayed, and only the normal limit of
// 20 seconds after a grace time of 10 seconds earns points.
class WorldServerAfkTest : public testing::Test
{
protected:
    static constexpr int32_t kConnected = 0;
    static constexpr int32_t kDisconnected = 1;
    // Half a second of game time. A limit has to be exceeded, not just met, so a limit of 20
    // seconds is noticed at tick 2050 and not at 2000.
    static constexpr int32_t kEvaluationTicks = 50;

    static AfkConstData Constants()
    {
        AfkConstData afk;
        afk.startOfGameGraceTime = 10.0f;
        afk.normalMaxAllowedTimeBetweenEvents = 20.0f;
        // 1000 seconds is tick 100000, while the runs here end by tick 9000, so this limit and the
        // decay time below stay out of reach until a test lowers them.
        afk.disconnectMaxTimeAllowedBetweenEvents = 1000.0f;
        afk.timeBeforeAfkPointDecay = 1000.0f;
        // At one point every 20.5 seconds the longest run, 90 seconds, gives four points, so
        // thresholds of 100 never trigger.
        afk.afkPointDisableDecayThreshold = 100;
        afk.afkPointWarningMessageThreshold = 100;
        afk.afkPointDisconnectThreshold = 100;
        afk.baseAfkPointAllowance = 1;
        afk.afkPointAllowanceIncrementTime = 100.0f;
        afk.maxAfkPointAllowance = 3;
        return afk;
    }

    // A fresh host with the constants, its game started.
    void Start(const AfkConstData& afk = Constants(), bool isDetectionEnabled = true)
    {
        // The client was handed out by the old host, so the pointer is dropped before that host
        // goes. The explicit reset also destroys the old host before the new one is constructed;
        // assigning alone would have both alive for a moment.
        client = nullptr;
        host.reset();
        host = std::make_unique<TestMatchHost>();
        // The constants and the setup flag are written before the host starts, so the match runs
        // under them from its first tick.
        g_worldConst->afk = afk;
        host->setup.IsAfkDetectionEnabled = isDetectionEnabled;
        // Accounts 501 and 502 get seats 0 and 1, but only 501 connects and joins below. The two
        // socket checks at the end confirm that premise, on which the tests' seat constants rest.
        ASSERT_TRUE(host->Start(TestMatchHost::GivenSeatsLobby({501, 502})));
        client = &host->Connect();
        ASSERT_NE(nullptr, host->Join(*client, 501, "Player0"));
        ASSERT_TRUE(host->server.StartGame());
        ASSERT_TRUE(host->server.GetLobby().playerSlots.Slot(kConnected)._serverState._hasSocket);
        ASSERT_FALSE(host->server.GetLobby().playerSlots.Slot(kDisconnected)._serverState._hasSocket);
    }

    // Fetched through the host at every call, because Start replaces the host and a stored
    // reference would dangle.
    WorldServerAfk& Afk() { return host->server.GetAfk(); }
    const WorldServerAfk::PlayerState& State(int32_t playerIndex) { return Afk().GetPlayerState(playerIndex); }
    World& ServerWorld() { return host->server.GetServerWorld(); }
    // Reads the flag in the lobby's slot, not the tracker's own state, so a test sees what the
    // tracker's step has passed on.
    bool IsAfk(int32_t playerIndex)
    {
        return host->server.GetLobby().playerSlots.Slot(playerIndex)._humanPlayState.isAfk;
    }

    // The host's tick at tick: the active players' commands run, then the tracker's step.
    void At(int32_t tick, const std::vector<int32_t>& activePlayers = {})
    {
        // The tick comes first so that events are stamped with it, and the events come before
        // Update so that a player active at this tick is already counted as active when the step
        // judges the seats.
        ServerWorld().SetTick(tick);
        for (int32_t playerIndex : activePlayers)
            Afk().OnPlayerEvent(playerIndex);
        Afk().Update();
    }
    // At every kEvaluationTicks after from up to to.
    void Run(int32_t from, int32_t to, const std::vector<int32_t>& activePlayers = {})
    {
        // The start is excluded and the end included: Run(0, 2050) steps at 50, 100, up to 2050.
        // Successive runs can therefore share a boundary without evaluating it twice.
        for (int32_t tick = from + kEvaluationTicks; tick <= to; tick += kEvaluationTicks)
            At(tick, activePlayers);
    }

    // Counts what has arrived at the client, so the network must be pumped before the result means
    // anything. The contents are checked along the way with EXPECT, since ASSERT cannot be used in
    // a function that returns a value.
    size_t WarningsReceived()
    {
        size_t count = 0;
        for (PlayerEventPacket* event : client->Of<PlayerEventPacket>())
        {
            if (event->eventType != PlayerEventType::WarnAfk)
                continue;
            EXPECT_EQ(std::string("Player0"), event->playerName.GetBuffer());
            EXPECT_EQ(LobbyState::Invalid, event->lobbyState);
            ++count;
        }
        return count;
    }
    // Judged by the host's printed line, so it is true as soon as the host decides and needs no
    // pumping.
    bool IsKicked() { return host->HasLineStartingWith("Server kicking client."); }

    // Heroes and minions come from the same definition here. What makes a unit the hero is the
    // avatar link that a test sets afterwards.
    Entity* CreateUnitOf(int32_t playerIndex)
    {
        EntityDefId id;
        id.SetName("Minion_Fenguard");
        CreateUnitParams params(id.GetProxyUnit(), Vector3(), Matrix33());
        params.playerIndex = playerIndex;
        params.teamIndex = 0;
        // Held until the function returns, so it covers the creation of the unit.
        World::RandModifiableScope simulating(ServerWorld());
        return ServerWorld().Entities().CreateUnit(params);
    }

    std::unique_ptr<TestMatchHost> host;
    TestMatchHost::Client* client = nullptr;
};

TEST_F(WorldServerAfkTest, TheFirstPointComesOnceTheLimitHasPassedSinceTickZeroAndNeverInTheGraceTime)
{
    struct Case
    {
        const char* name;
        float updateTime;
        float graceTime;
        int32_t evaluationTicks;
        int32_t firstPointTick;
    };
    // With no events the clock runs from tick 0. At tick 2000 exactly 20 seconds have passed,
    // which is not enough, so 2050 is first. With a grace time of 30 seconds, tick 3000 is still
    // inside it and 3050 is the first outside.
    const Case cases[] = {
        {"the limit since tick 0", 0.0f, 10.0f, 50, 2050},
        {"the grace time outlasts the limit", 0.0f, 30.0f, 50, 3050},
        // Evaluated at ticks 101, 202, ... : the first past 20 seconds is 2020.
        {"evaluations more than a second apart", 1.0f, 10.0f, 1, 2020},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        AfkConstData afk = Constants();
        afk.afkUpdateTime = each.updateTime;
        afk.startOfGameGraceTime = each.graceTime;
        Start(afk);
        int32_t firstPointTick = -1;
        // Stops at the first point, with -1 meaning none so far. If no point comes by tick 4000,
        // the comparison below fails with -1.
        for (int32_t tick = each.evaluationTicks; tick <= 4000 && firstPointTick == -1; tick += each.evaluationTicks)
        {
            At(tick);
            if (State(kConnected).cumulativeAfkPoints > 0)
                firstPointTick = tick;
        }
        EXPECT_EQ(each.firstPointTick, firstPointTick);
        EXPECT_TRUE(host->HasLine("AfkPoint Earned { PlayerIndex:0 , Tick: " + std::to_string(each.firstPointTick) +
                                  " , cumulativeAfkPoints:1 , afkPointsSinceConnected:1 }"));
    }
}

TEST_F(WorldServerAfkTest, PointsDecayWhileThePlayerBehavesUntilTheMatchTotalStopsIt)
{
    struct Case
    {
        const char* name;
        int32_t disableDecayThreshold;
        int32_t pointsLeft;
    };
    // The point left at the end also tells the cases apart: 0 expects the two decay lines, 1
    // expects the line saying that decay is disabled. With a threshold of 1 the very first point
    // reaches it.
    const Case cases[] = {{"decaying", 100, 0}, {"decay disabled at the first point", 1, 1}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        AfkConstData afk = Constants();
        afk.timeBeforeAfkPointDecay = 30.0f;
        afk.afkPointDisableDecayThreshold = each.disableDecayThreshold;
        Start(afk);
        Run(0, 2050);
        ASSERT_EQ(1, State(kConnected).cumulativeAfkPoints);
        // Active from here on: more than 30 seconds after the point, it decays.
        Run(2050, 5050, {kConnected});
        // The point came at 2050, so at 5050 exactly 30 seconds have passed, which is not yet more
        // than the limit. The next step, 5100, is the one that takes the point away.
        EXPECT_EQ(1, State(kConnected).cumulativeAfkPoints);
        Run(5050, 9000, {kConnected});
        EXPECT_EQ(each.pointsLeft, State(kConnected).cumulativeAfkPoints);
        EXPECT_EQ(each.pointsLeft, State(kConnected).afkPointsSinceConnected);
        const bool decayed =
            host->HasLine("cumulativeAfkPoints Decayed { PlayerIndex:0 , Tick:5100 , cumulativeAfkPoints:0 }") &&
            host->HasLine("afkPointsSinceConnected Decayed { PlayerIndex:0 , Tick:5100 , afkPointsSinceConnected:0 }");
        EXPECT_EQ(each.pointsLeft == 0, decayed);
        EXPECT_EQ(each.pointsLeft == 1,
                  host->HasLine("AfkPointDecay has been disabled (exceeded threshold) { PlayerIndex:0 }"));
    }
}

TEST_F(WorldServerAfkTest, ThePlayerIsWarnedOnceBeforeTheKickUnlessTheKickComesFirst)
{
    struct Case
    {
        const char* name;
        int32_t warningThreshold;
        int32_t disconnectThreshold;
        size_t warnings;
    };
    // When both thresholds are met in one step the kick wins and no warning is sent. In the first
    // case the warning falls at tick 4100 and the kick at 6150.
    const Case cases[] = {
        {"warned at two, kicked at three", 2, 3, 1},
        {"kicked at two, before the warning at three", 3, 2, 0},
        {"both at two", 2, 2, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        AfkConstData afk = Constants();
        afk.afkPointWarningMessageThreshold = each.warningThreshold;
        afk.afkPointDisconnectThreshold = each.disconnectThreshold;
        Start(afk);
        // Without events a point every 20.5 seconds: at 2050, 4100, 6150.
        const int32_t kickTick = 2050 * each.disconnectThreshold;
        // Ends one step short of the kick: for a threshold of three that is tick 6100, with two
        // points earned.
        Run(0, kickTick - kEvaluationTicks);
        EXPECT_FALSE(IsKicked());
        At(kickTick);
        EXPECT_TRUE(host->HasLine("Server kicking client. SocketUid:0 , Reason:Afk"));
        // Waits until the kick packet has reached the client. Being an ASSERT, it also guards the
        // access to element 0 below.
        ASSERT_TRUE(host->Pump([&] { return client->CountOf(WorldPacketId::Kick) == 1; }));
        EXPECT_EQ(KickReason::Afk, client->Of<KickPacket>()[0]->reason);
        EXPECT_EQ(each.warnings, WarningsReceived());
    }
}

TEST_F(WorldServerAfkTest, ADisconnectedPlayerEarnsByItsOwnLimitButIsNeverWarnedKickedOrDecayed)
{
    AfkConstData afk = Constants();
    // Keeps the connected player free of points, so whatever is earned comes from the disconnected
    // limit.
    afk.normalMaxAllowedTimeBetweenEvents = 1000.0f;
    afk.disconnectMaxTimeAllowedBetweenEvents = 5.0f;
    // Far shorter than the 5.5 seconds between points, so decay would show in the total if it
    // applied to this seat.
    afk.timeBeforeAfkPointDecay = 1.0f;
    afk.afkPointWarningMessageThreshold = 1;
    afk.afkPointDisconnectThreshold = 2;
    Start(afk);
    // After the grace time, a point every 5.5 seconds.
    Run(0, 3000);
    // The points fall at ticks 1050, 1600, 2150 and 2700; the next would be 3250. Four is twice
    // the kick threshold, yet nothing follows from it.
    EXPECT_EQ(4, State(kDisconnected).cumulativeAfkPoints);
    EXPECT_EQ(4, State(kDisconnected).afkPointsSinceConnected);
    EXPECT_FALSE(State(kDisconnected).isWarned);
    EXPECT_FALSE(IsKicked());
    EXPECT_TRUE(host->server.GetNetwork().FindClient(0)->hasJoined);
    EXPECT_EQ(0, State(kConnected).cumulativeAfkPoints);
    EXPECT_TRUE(IsAfk(kDisconnected));
    EXPECT_FALSE(IsAfk(kConnected));
}

TEST_F(WorldServerAfkTest, ARejoinKeepsTheMatchTotalSoTheSeatStaysAway)
{
    Start();
    Run(0, 4100);
    ASSERT_EQ(2, State(kConnected).cumulativeAfkPoints);
    EXPECT_TRUE(IsAfk(kConnected)) << "two points over an allowance of one";
    // Moves the clock to 4120, so the rejoin is stamped with a tick between two regular
    // evaluations.
    At(4120);
    Afk().OnPlayerRejoined(kConnected);
    EXPECT_EQ(0, State(kConnected).afkPointsSinceConnected);
    EXPECT_EQ(2, State(kConnected).cumulativeAfkPoints);
    EXPECT_FALSE(State(kConnected).isWarned);
    // A further step makes the tracker judge the seat again after the rejoin: two points in the
    // match still exceed an allowance of one.
    At(4150);
    EXPECT_TRUE(IsAfk(kConnected));
    // The rejoin counts as the player's event: the next point comes 20 seconds after it.
    Run(4150, 6100);
    EXPECT_EQ(2, State(kConnected).cumulativeAfkPoints);
    // Tick 6100 is 19.8 seconds after the rejoin and 6150 is 20.3, so the point falls here. The
    // match total goes from 2 to 3, while the count since connecting starts over and reaches 1.
    At(6150);
    EXPECT_EQ(3, State(kConnected).cumulativeAfkPoints);
    EXPECT_EQ(1, State(kConnected).afkPointsSinceConnected);
}

TEST_F(WorldServerAfkTest, TheAllowanceGrowsWithGameTimeUpToItsLargest)
{
    Start();
    struct Case
    {
        float seconds;
        int32_t allowance;
    };
    // One point, plus one for each full 100 seconds, capped at three: 250 seconds gives 1 + 2 = 3,
    // and 5000 seconds would give 51 but stays at 3.
    const Case cases[] = {{0.0f, 1}, {99.5f, 1}, {100.5f, 2}, {250.0f, 3}, {5000.0f, 3}};
    for (const Case& each : cases)
        EXPECT_EQ(each.allowance, Afk().GetAfkPointAllowance(each.seconds)) << each.seconds;
    // Changed without a new Start, since the allowance reads the constant when called. Zero must
    // be handled apart, as it cannot serve as a divisor.
    g_worldConst->afk.afkPointAllowanceIncrementTime = 0.0f;
    EXPECT_EQ(3, Afk().GetAfkPointAllowance(0.0f)) << "no growth time: the largest at once";
}

TEST_F(WorldServerAfkTest, NothingIsCountedAfterTheGameOverOrWithDetectionOff)
{
    struct Case
    {
        const char* name;
        bool isDetectionEnabled;
        bool isGameOver;
    };
    const Case cases[] = {{"detection off", false, false}, {"game over", true, true}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Start(Constants(), each.isDetectionEnabled);
        if (each.isGameOver)
        {
            OutputCapture capture;
            // The game ends before the tracker has made a step, so the states are still untouched
            // when the run begins.
            ServerWorld().SetTick(100);
            ServerWorld().GetGameOver().SetGameOver(0, WorldGameOverType::KeepKill);
        }
        Run(100, 9000);
        for (int32_t playerIndex : {kConnected, kDisconnected})
        {
            // Compares with a default state as a whole, so a changed event tick would show as well
            // as a point.
            EXPECT_EQ(WorldServerAfk::PlayerState(), State(playerIndex));
            EXPECT_FALSE(IsAfk(playerIndex));
        }
    }
}

TEST_F(WorldServerAfkTest, AHerosRespawnIsItsPlayersEventAndADeadHeroEarnsNothing)
{
    Start();
    Entity* hero = CreateUnitOf(kConnected);
    Entity* minion = CreateUnitOf(kConnected);
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, minion);
    // The one difference between the two units: both belong to the same player, but only this one
    // is the avatar's hero.
    ServerWorld().Players().GetPlayer(kConnected)->IPlayer()->avatar.SetCreatedHero(hero);
    for (Entity* unit : {hero, minion})
    {
        UnitDeath& death = unit->IUnit()->death;
        // Both units stay dead through the long run until the test respawns them itself.
        death.SetPostDeathBehavior(UnitPostDeathBehavior::RespawnExternally);
        OutputCapture capture;
        World::RandModifiableScope simulating(ServerWorld());
        death.MakeDeadByType(DeathType::NoHitPoints);
    }
    // Far past the limit, but the hero is dead.
    Run(0, 5000);
    EXPECT_EQ(0, State(kConnected).cumulativeAfkPoints);
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(ServerWorld());
        // Only the tick is set, with no tracker step, so a change of lastEventTick can come from
        // nothing but the respawn.
        ServerWorld().SetTick(5010);
        minion->IUnit()->death.RespawnInPlace();
    }
    EXPECT_EQ(0, State(kConnected).lastEventTick) << "not the player's hero";
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(ServerWorld());
        ServerWorld().SetTick(5020);
        hero->IUnit()->death.RespawnInPlace();
    }
    EXPECT_EQ(5020, State(kConnected).lastEventTick);
    // 19.8 seconds after the respawn at 5020, so still within the limit; 7050 is 20.3 seconds
    // after it. The time spent dead does not count towards the point.
    At(7000);
    EXPECT_EQ(0, State(kConnected).cumulativeAfkPoints);
    At(7050);
    EXPECT_EQ(1, State(kConnected).cumulativeAfkPoints);
}

TEST_F(WorldServerAfkTest, AnIndexOutsideTheSeatsIsReportedAndChangesNothing)
{
    Start();
    // Gives seat 0 a point first, so that an unwanted reset would be visible in the comparison.
    Run(0, 2050);
    // Holds copies, because State returns a reference that would follow any later change.
    std::vector<WorldServerAfk::PlayerState> before;
    for (int32_t i = 0; i < WorldServerAfk::kPlayerCount; ++i)
        before.push_back(State(i));
    for (int32_t index : {-1, 16})
    {
        OutputCapture capture;
        Afk().OnPlayerEvent(index);
        Afk().OnPlayerRejoined(index);
        // One assertion from each of the two calls. The capture is made anew for each index, so
        // the count starts at zero.
        EXPECT_EQ(Strings(2, "playerStates.IsIndexValid(playerIndex)"), capture.Asserts()) << index;
    }
    for (int32_t i = 0; i < WorldServerAfk::kPlayerCount; ++i)
        EXPECT_EQ(before[static_cast<size_t>(i)], State(i)) << i;
}
}
