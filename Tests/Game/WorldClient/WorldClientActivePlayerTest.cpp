// The client's active player in a try-hero match: who the user interface hears of, when the
// fog-of-war views are worked out afresh, and the side questions asked of the client.
#include "Game/WorldClient/WorldClientActivePlayer.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerLastDetectedState.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The constructor runs a try-hero match up to its start, and each test then moves the client's
// active player or reads its hero on that live match. SnapshotEveryPlayer() and
// IsEverySnapshotKept() work as a pair: the first sets a baseline before a change of player, the
// second tells whether the change dropped any player's snapshot.
class WorldClientActivePlayerTest : public testing::Test
{
protected:
    WorldClientActivePlayerTest()
    {
        // Ends with the constructor, so what the set-up reports is not counted by the capture a
        // test opens later.
        OutputCapture capture;
        EntityDefId hero;
        hero.SetName("Hero_Marrowind");
        WorldClientSetupParams params;
        PlayerSlotHumanDetails human;
        human.accountId = 7;
        params.SetupForTryHero(hero, EntityDefId(), Qor::HeroKit(), human);
        client.Setup(params);
        // Bounded, so a match that never starts ends the loop after 60 updates. The tests
        // therefore assert IsGameStarted() before they touch the player.
        for (int32_t frame = 0; frame < 60 && !client.IsGameStarted(); ++frame)
            client.Update(1);
    }

    // The first player of the team other than the one given, or -1.
    int32_t PlayerOnTeam(int32_t teamIndex, int32_t otherThan) const
    {
        World& world = *const_cast<TestWorldClient&>(client).GetWorld();
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            // A slot may be empty, hence the null check. Passing -1 as otherThan excludes nobody,
            // as indices start at 0.
            const Entity* player = world.Players().GetPlayer(i);
            if (player != nullptr && player->IPlayer()->teamIndex == teamIndex && i != otherThan)
                return i;
        }
        return -1;
    }

    void SnapshotEveryPlayer()
    {
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
            if (Entity* player = client.GetWorld()->Players().GetPlayer(i); player != nullptr)
                player->IPlayer()->lastDetectedState.TakeSnapshot();
    }

    // One player without a fresh snapshot is enough for false. Empty slots are skipped, as they
    // are when the snapshots are taken.
    bool IsEverySnapshotKept()
    {
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
            if (Entity* player = client.GetWorld()->Players().GetPlayer(i);
                player != nullptr && !player->IPlayer()->lastDetectedState.WasRefreshed())
                return false;
        return true;
    }

    // Declared before the client, so the systems exist when it is built and are still there when
    // it is destroyed.
    ClientMatchSystems systems;
    TestWorldClient client;
};
} // namespace

TEST_F(WorldClientActivePlayerTest, SignalsAndDetectionFollowTheChangeOfPlayerAndSide)
{
    ASSERT_TRUE(client.IsGameStarted());
    WorldClientActivePlayer& active = client.GetActivePlayer();
    const int32_t local = active.PlayerIndex();
    ASSERT_NE(local, -1);
    // The table below is built on the local player being on team 0: its expected teams and its
    // sideChanged flags count from there.
    ASSERT_EQ(active.TeamIndex(), 0);
    const int32_t ally = PlayerOnTeam(0, local);
    const int32_t enemy = PlayerOnTeam(1, -1);
    ASSERT_NE(ally, -1);
    ASSERT_NE(enemy, -1);

    struct Case
    {
        const char* name;
        int32_t index;
        int32_t expectedTeam;
        bool signals;
        bool sideChanged;
    };
    // Going to nobody counts as a change of side too: the team goes from 0 to -1, so the snapshots
    // are dropped as they are for an enemy.
    const Case cases[] = {
        {"the same player", local, 0, false, false},
        {"another player of the same side", ally, 0, true, false},
        {"a player of the other side", enemy, 1, true, true},
        {"nobody", -1, -1, true, true},
    };
    // Compared as a whole, so order and number both matter: the player, then the hero, then
    // PlayerItemsChanged six times.
    const std::vector<GameSignalType> changeSignals = {
        GameSignalType::ActivePlayerChanged, GameSignalType::ActivePlayerHeroChanged,
        GameSignalType::PlayerItemsChanged,  GameSignalType::PlayerItemsChanged,
        GameSignalType::PlayerItemsChanged,  GameSignalType::PlayerItemsChanged,
        GameSignalType::PlayerItemsChanged,  GameSignalType::PlayerItemsChanged};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Every case starts from the local player. This call comes before the recorder exists, so
        // only the change under test is recorded, and before the snapshots, since coming back from
        // the other side would drop them again.
        active.SetActivePlayer(local, false);
        SnapshotEveryPlayer();
        OutputCapture capture;
        RecordingGameSlots slots;
        active.SetActivePlayer(each.index, true);

        EXPECT_EQ(active.PlayerIndex(), each.index);
        EXPECT_EQ(active.TeamIndex(), each.expectedTeam);
        EXPECT_EQ(slots.Types(), each.signals ? changeSignals : std::vector<GameSignalType>());
        EXPECT_EQ(IsEverySnapshotKept(), !each.sideChanged);
        EXPECT_EQ(UnitOwnership::IsActiveTeam(&client, 0), each.expectedTeam == 0);
        // With nobody active, team 0 is neither the active team nor the other one, so both
        // questions answer false.
        EXPECT_EQ(UnitOwnership::IsOtherTeam(&client, 0), each.expectedTeam == 1);
        // The two teams are 0 and 1, so 1 - team gives the opposite one: 0 gives 1 and 1 gives 0.
        // Nobody has no enemy team, hence -1.
        EXPECT_EQ(active.EnemyTeamIndex(), each.expectedTeam == -1 ? -1 : 1 - each.expectedTeam);
        // The player asked about is on team 1, so it is an enemy to team 0 and also when nobody is
        // active, but not to its own side.
        EXPECT_EQ(active.IsEnemyPlayer(enemy), each.expectedTeam != 1);
        if (each.expectedTeam != -1 && active.HeroUnit() != nullptr)
        {
            EXPECT_TRUE(active.IsUnitDetected(active.HeroUnit())) << "a side sees its own hero";
        }
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
    // The last case leaves nobody active; the client gets its own player back before the fixture
    // is torn down.
    active.SetActivePlayer(local, false);
}

// The active player's own hero is read through its last detected state like every other's (the hero
// overview, the cards): the client's updates snapshot it too, else it would show level 0 and zeroes.
TEST_F(WorldClientActivePlayerTest, TheClientsUpdatesSnapshotTheActivePlayersOwnHero)
{
    ASSERT_TRUE(client.IsGameStarted());
    WorldClientActivePlayer& active = client.GetActivePlayer();
    const Entity* hero = active.HeroUnit();
    ASSERT_NE(hero, nullptr);
    Entity* player = client.GetWorld()->Players().GetPlayer(active.PlayerIndex());
    ASSERT_NE(player, nullptr);
    PlayerLastDetectedState& state = player->IPlayer()->lastDetectedState;
    // Puts the hero level back to -1, which the loop below takes as the sign that no snapshot has
    // been taken yet.
    state.Reset();
    // Past the next update of every 20th tick and a second of match time for the snapshot.
    OutputCapture capture;
    for (int32_t frame = 0; frame < 300 && state.HeroLevel() == -1; ++frame)
        client.Update(1);
    EXPECT_EQ(state.HeroLevel(), hero->IUnit()->experience.Level());
    EXPECT_TRUE(state.AttributeQuery(UnitAttributeType::MaxHitPoints) ==
                hero->IUnit()->attributes.GetAttributeQuery(UnitAttributeType::MaxHitPoints));
    // Two empty queries would also compare equal, so the value itself must be above zero.
    EXPECT_GT(state.AttributeQuery(UnitAttributeType::MaxHitPoints).CalculateUncappedValue(), 0.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}
