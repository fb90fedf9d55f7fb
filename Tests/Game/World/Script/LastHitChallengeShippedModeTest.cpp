// The shipped last-hit challenge of Highmoor: its seat and definition, and a whole run of the
// challenge's new game on the map.
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
constexpr const char* kGameMode = "Highmoor_LastHitChallenge";
constexpr const char* kHero = "Hero_Marrowind";

// The challenger's seat, played by a computer player.
PlayerSlots ChallengeSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::LastHitChallenge, PlayerAiDifficulty::Easy);
    SeatAi(seats.Slot(0), PlayerAiDifficulty::Easy);
    seats.Slot(0)._heroState._heroDefId.SetName(kHero);
    return seats;
}

const LastHitChallengeWorldScript* ScriptOf(World& world)
{
    return world.GetScript() != nullptr ? world.GetScript()->GetLastHitChallengeWorldScript() : nullptr;
}

class LastHitChallengeShippedModeTest : public HighmoorMatch
{
protected:
    LastHitChallengeShippedModeTest()
        : HighmoorMatch(kGameMode)
    {
    }
};

} // namespace

TEST_F(LastHitChallengeShippedModeTest, TheModeSeatsOneChallengerAndReadsItsDefinitionCleanly)
{
    EXPECT_EQ(g_worldPackageSystem->GetPlayerSlotConfiguration(kGameMode), PlayerSlotConfiguration::LastHitChallenge);
    EXPECT_EQ(g_worldPackageSystem->GetAiDifficulty(kGameMode), PlayerAiDifficulty::Easy);
    EXPECT_EQ(g_worldPackageSystem->GetScriptType(kGameMode), WorldScriptType::LastHitChallenge);

    const WorldPackage package("Highmoor");
    OutputCapture capture;
    LastHitChallengeWorldScript script;
    script.SetGameModeId(kGameMode);
    script.LoadDef(package);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    const LastHitChallengeWorldScriptDef& def = script.Def();
    EXPECT_STREQ(def.playerSpawnLocation.GetBuffer(), "Spawn-0");
    EXPECT_STREQ(def.shopLocation.GetBuffer(), "Shop-0");
    EXPECT_EQ(def.pointsOnLastHitEffectAttachPointGroup, UnitMeshPointGroupId::Invalid);
    // The streak's steps in rising order, the first in force from the start.
    const int32_t steps[][2] = {{0, 1}, {5, 2}, {10, 3}};
    ASSERT_EQ(def.lastHitMultipliers.Count(), 3);
    for (int32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(def.lastHitMultipliers[i].lastHitThreshold, steps[i][0]) << i;
        EXPECT_EQ(def.lastHitMultipliers[i].multiplierValue, steps[i][1]) << i;
    }
    EXPECT_STREQ(def.enemyWaveSpawnerLabel.GetBuffer(), "LastHitChallenge-Barracks");
    ASSERT_EQ(def.enemyTowerLabels.Count(), 2);
    EXPECT_STREQ(def.enemyTowerLabels[1].GetBuffer(), "MidTower-1-Inner");
    // The record read last, which a stray key earlier in the item would have cost.
    EXPECT_EQ(def.dayNightDef.initialState, WorldDayNightState::Day);
    EXPECT_NE(script.GetRecallAbility(), nullptr);
}

// The new game finds the limited barracks and both enemy towers by their labels on the map, and
// spawns the challenger on its own side.
TEST_F(LastHitChallengeShippedModeTest, ANewGameFindsTheLimitedSpawnerAndTheEnemyTowers)
{
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld(kGameMode));
        ASSERT_TRUE(other.StartNewGame(5, ChallengeSeats(), DebugWorldState(), kGameMode));
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }
    const LastHitChallengeWorldScript* script = ScriptOf(other);
    ASSERT_NE(script, nullptr);
    const LastHitChallengeWorldScriptState& state = script->State();
    ASSERT_NE(state.enemyWaveSpawner, nullptr);
    EXPECT_STREQ(state.enemyWaveSpawner->Def()->entityDefId.GetName(), "Barracks_LastHitChallenge");
    EXPECT_EQ(state.enemyWaveSpawner->IUnit()->ownership.TeamIndex(), 1);
    EXPECT_GT(state.enemyWaveSpawner->IUnit()->waveSpawner.RemainingSpawnCount(), 0);
    ASSERT_EQ(state.enemyTowers.Count(), 2);
    for (const Entity* tower : state.enemyTowers)
    {
        EXPECT_STREQ(tower->Def()->entityDefId.GetName(), "Tower_Highmoor");
        EXPECT_EQ(tower->IUnit()->ownership.TeamIndex(), 1);
    }
    const Entity* challenger = other.Players().GetPlayer(0);
    ASSERT_NE(challenger, nullptr);
    EXPECT_EQ(other.Players().GetPlayer(1), nullptr);
    const Entity* hero = challenger->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    // Team 0's base lies in the low corner.
    EXPECT_LT(hero->IUnit()->basis.Basis().position.x, 64.0f);
    EXPECT_EQ(state.statistics.unitLastHitReports.Count(), 4);
}
