// The shipped last-hit challenge of Highmoor: its seat and definition, and a whole run of the
// challenge played by a scripted challenger.
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/ServiceRecords/LastHitChallengeReport.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPlayers.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeadlessMatch.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingLastHitChallenges.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kLastHitChallengeShippedModeGameMode = "Highmoor_LastHitChallenge";
constexpr const char* kHero = "Hero_Marrowind";
constexpr const char* kItem = "Item_IronBlade";
// The whole run: the barracks' last wave leaves after 25 seconds; the challenger hunts every unit
// the barracks sent, wherever the lane took it.
constexpr int32_t kTickBudget = 30000;
constexpr int32_t kSaveTick = 2000;
// How often the scripted challenger looks for its next target, in ticks.
constexpr int32_t kHuntPeriod = 10;

// The challenger's seat, played by a person.
PlayerSlots ChallengeSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::LastHitChallenge, PlayerAiDifficulty::Easy);
    SeatHuman(seats.Slot(0), "Challenger");
    seats.Slot(0)._heroState._heroDefId.SetName(kHero);
    return seats;
}

std::string Describe(const HeadlessMatch::Difference& difference)
{
    return "tick " + std::to_string(difference.tick) + ": host " + difference.host.ToString().GetBuffer() + ", other " +
           difference.client.ToString().GetBuffer();
}

const LastHitChallengeWorldScript* ScriptOf(World& world)
{
    return world.GetScript() != nullptr ? world.GetScript()->GetLastHitChallengeWorldScript() : nullptr;
}

// Where a run that did not complete stands.
std::string Progress(World& world)
{
    const LastHitChallengeWorldScript* script = ScriptOf(world);
    if (script == nullptr || script->State().enemyWaveSpawner == nullptr)
        return "no spawner";
    const UnitWaveSpawner& spawner = script->State().enemyWaveSpawner->IUnit()->waveSpawner;
    int32_t alive = 0;
    for (EntityList::ConstIterator i = spawner.Waves().Begin(); i != spawner.Waves().End(); ++i)
    {
        const EntityList& members = (*i)->IUnit()->wave.Units();
        for (EntityList::ConstIterator m = members.Begin(); m != members.End(); ++m)
            alive += (*m)->IUnit()->death.IsDead() ? 0 : 1;
    }
    return "tick " + std::to_string(world.GetTick()) + ", remaining waves " +
           std::to_string(spawner.RemainingSpawnCount()) + ", waves " + std::to_string(spawner.Waves().Count()) +
           ", units alive " + std::to_string(alive) + ", last hits " + std::to_string(script->State().totalLastHits) +
           ", missed " + std::to_string(script->State().missedLastHits) + ", game over " +
           (world.GetGameOver().IsGameOver() ? "yes" : "no");
}

// The challenger as a person plays it: a blade bought at the start, then after the living unit of
// the barracks' waves nearest the hero, attacking it once the hero's side sees it.
class ScriptedChallenger
{
public:
    void Play(HeadlessMatch& running, int32_t tick)
    {
        World& world = running.Host();
        Entity* player = world.Players().GetPlayer(0);
        if (player == nullptr)
            return;
        if (tick == 1)
        {
            PurchaseItemCommand purchase;
            purchase.playerId.id = player->GetId();
            purchase.itemDefId.SetName(kItem);
            running.Issue(purchase, 0);
        }
        Entity* hero = player->IPlayer()->avatar.Hero();
        if (tick % kHuntPeriod != 0 || hero == nullptr || hero->IUnit()->death.IsDead())
            return;
        Entity* target = NearestLivingWaveUnit(world, *hero);
        if (target == nullptr || target == hero->IUnit()->orders.CurrentAttackTarget())
            return;
        if (DetectGrid::IsUnitDetectedBy(hero, target))
        {
            HeroAttackTargetCommand attack;
            attack.targetId.id = target->GetId();
            running.Issue(attack, 0);
            return;
        }
        HeroMoveToPositionCommand move;
        move.x = target->IUnit()->basis.Basis().position.x;
        move.z = target->IUnit()->basis.Basis().position.z;
        running.Issue(move, 0);
    }

private:
    static Entity* NearestLivingWaveUnit(World& world, const Entity& hero)
    {
        const LastHitChallengeWorldScript* script = ScriptOf(world);
        if (script == nullptr || script->State().enemyWaveSpawner == nullptr)
            return nullptr;
        const Vector3& from = hero.IUnit()->basis.Basis().position;
        Entity* nearest = nullptr;
        float nearestDistance = 0.0f;
        const EntityList& waves = script->State().enemyWaveSpawner->IUnit()->waveSpawner.Waves();
        for (EntityList::ConstIterator i = waves.Begin(); i != waves.End(); ++i)
        {
            const EntityList& members = (*i)->IUnit()->wave.Units();
            for (EntityList::ConstIterator m = members.Begin(); m != members.End(); ++m)
            {
                if ((*m)->IUnit()->death.IsDead())
                    continue;
                const float distance = ((*m)->IUnit()->basis.Basis().position - from).LengthSquared();
                if (nearest == nullptr || distance < nearestDistance)
                {
                    nearest = *m;
                    nearestDistance = distance;
                }
            }
        }
        return nearest;
    }
};

class LastHitChallengeShippedModeTest : public HighmoorMatch
{
protected:
    LastHitChallengeShippedModeTest()
        : HighmoorMatch(kLastHitChallengeShippedModeGameMode)
    {
    }
};

// Runs the shipped challenge headless; the host is the live world of the challenger's own client,
// which alone hands the report over.
class LastHitChallengeHeadlessTest : public testing::Test
{
protected:
    LastHitChallengeHeadlessTest()
        : match(ChallengeSeats(), 23, kLastHitChallengeShippedModeGameMode)
    {
        match.SetWholeChecksumInterval(100);
        liveClient.world = &match.Host();
        liveClient.shouldSendGameSignals = false;
        match.Host().SetWorldClient(&liveClient, nullptr);
    }

    ~LastHitChallengeHeadlessTest() override { match.Host().SetWorldClient(nullptr, nullptr); }

    // The tick the challenge completed at, -1 past the budget.
    int32_t PlayToCompletion(bool isSaving)
    {
        OutputCapture capture;
        return match.RunHostToGameOver(kTickBudget, [&](HeadlessMatch& running, int32_t tick) {
            challenger.Play(running, tick);
            if (isSaving && tick == kSaveTick)
                isSaved = static_cast<bool>(
                    CopyWorldState(running.Host(), running.LoadedWorld(), kLastHitChallengeShippedModeGameMode));
        });
    }

    RecordingLastHitChallenges service;
    HeadlessMatch match;
    FakeWorldClient liveClient;
    ScriptedChallenger challenger;
    bool isSaved = false;
};
} // namespace

TEST_F(LastHitChallengeShippedModeTest, TheModeSeatsOneChallengerAndReadsItsDefinitionCleanly)
{
    EXPECT_EQ(g_worldPackageSystem->GetPlayerSlotConfiguration(kLastHitChallengeShippedModeGameMode),
              PlayerSlotConfiguration::LastHitChallenge);
    EXPECT_EQ(g_worldPackageSystem->GetAiDifficulty(kLastHitChallengeShippedModeGameMode), PlayerAiDifficulty::Easy);
    EXPECT_EQ(g_worldPackageSystem->GetScriptType(kLastHitChallengeShippedModeGameMode),
              WorldScriptType::LastHitChallenge);

    const WorldPackage package("Highmoor");
    OutputCapture capture;
    LastHitChallengeWorldScript script;
    script.SetGameModeId(kLastHitChallengeShippedModeGameMode);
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
        ASSERT_TRUE(other.LoadWorld(kLastHitChallengeShippedModeGameMode));
        ASSERT_TRUE(other.StartNewGame(5, ChallengeSeats(), DebugWorldState(), kLastHitChallengeShippedModeGameMode));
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

// The barracks sends its limited waves; once the last of their units is dead the challenge is
// complete, and the live world hands its report over once, as the run's statistics have it. The
// recording replays the run tick for tick, and the world playing it back sends nothing.
TEST_F(LastHitChallengeHeadlessTest, TheChallengeCompletesReportsOnceAndTheRecordingReplaysTickForTick)
{
    const int32_t end = PlayToCompletion(false);
    ASSERT_NE(end, -1) << Progress(match.Host());
    const World& host = match.Host();
    EXPECT_EQ(host.GetGameOver().GetGameOverType(), WorldGameOverType::LastHitChallengeComplete);
    EXPECT_EQ(host.GetGameOver().GetWinningTeamIndex(), 0);
    const LastHitChallengeWorldScriptState& state = ScriptOf(match.Host())->State();
    ASSERT_NE(state.enemyWaveSpawner, nullptr);
    EXPECT_EQ(state.enemyWaveSpawner->IUnit()->waveSpawner.RemainingSpawnCount(), 0);

    // Three waves of three melee and two ranged minions and one siege wave of one; no camp creep.
    const int32_t spawns[] = {9, 6, 1, 0};
    const LastHitChallengeStatistics& statistics = state.statistics;
    ASSERT_EQ(statistics.unitLastHitReports.Count(), 4);
    int32_t lastHits = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(statistics.unitLastHitReports[i].spawnCount, spawns[i]) << i;
        lastHits += statistics.unitLastHitReports[i].lastHitCount;
    }
    // Every enemy unit worth points died, by the challenger's hand or another's, and the hunt
    // landed some of the killing blows.
    EXPECT_EQ(state.totalLastHits + state.missedLastHits, 16);
    EXPECT_GT(state.totalLastHits, 0);
    EXPECT_GT(statistics.pointsFromLastHits, 0);
    EXPECT_EQ(lastHits, state.totalLastHits);

    ASSERT_EQ(service.reports.size(), 1u);
    const Qor::LastHitChallengeReport& report = service.reports[0];
    EXPECT_STREQ(report.heroName.GetBuffer(), kHero);
    EXPECT_EQ(report.highestStreak, statistics.maxLastHitStreakValue);
    EXPECT_EQ(report.pointsFromUnitKills, statistics.pointsFromLastHits);
    EXPECT_EQ(report.pointsFromMultiKillBonus, statistics.pointsFromMultikillBonus);
    EXPECT_EQ(report.pointsFromFirstBloodBonus, statistics.pointsFromFirstBloodBonus);
    ASSERT_EQ(report.unitInfos.Count(), 4);
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(report.unitInfos[i].spawnCount, spawns[i]) << i;
        EXPECT_EQ(report.unitInfos[i].killCount, statistics.unitLastHitReports[i].lastHitCount) << i;
    }
    // The blade bought at the start is the one item of the run.
    ASSERT_EQ(statistics.itemInfos.Count(), 1);
    ASSERT_EQ(report.itemInfos.Count(), 1);
    EXPECT_STREQ(report.itemInfos[0].name.GetBuffer(), kItem);
    EXPECT_EQ(report.itemInfos[0].quantity, 1);
    // A host without a client asked nothing at its new game.
    EXPECT_TRUE(service.requestedHeroes.empty());

    const HeadlessMatch::Difference replayed = match.Replay();
    EXPECT_EQ(replayed.tick, -1) << Describe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), end);
    EXPECT_EQ(match.ClientWorld().GetGameOver().GetGameOverType(), WorldGameOverType::LastHitChallengeComplete);
    EXPECT_EQ(service.reports.size(), 1u);
    EXPECT_TRUE(service.requestedHeroes.empty());
}

// A save taken while the waves still walk plays on to the same completion with the same checksums.
TEST_F(LastHitChallengeHeadlessTest, AChallengeSavedMidRunPlaysOnToTheSameEndWithTheSameChecksums)
{
    const int32_t end = PlayToCompletion(true);
    ASSERT_NE(end, -1) << Progress(match.Host());
    ASSERT_TRUE(isSaved);
    const HeadlessMatch::Difference loaded = match.RunLoadedAlongsideHost(kSaveTick, end);
    EXPECT_EQ(loaded.tick, -1) << Describe(loaded);
    const WorldGameOver& loadedOver = match.LoadedWorld().GetGameOver();
    EXPECT_EQ(loadedOver.GetGameOverType(), WorldGameOverType::LastHitChallengeComplete);
    EXPECT_EQ(loadedOver.GetGameOverTick(), match.Host().GetGameOver().GetGameOverTick());
    EXPECT_EQ(ScriptOf(match.LoadedWorld())->State().statistics.pointsFromLastHits,
              ScriptOf(match.Host())->State().statistics.pointsFromLastHits);
    // The loaded world has no client of its own: only the host reported.
    EXPECT_EQ(service.reports.size(), 1u);
}

// The run's items follow the challenger's shop: a purchase adds its item (stacks merged), the items
// a purchase consumes leave, an undo reverses its purchase, and neither a sale nor its undo changes
// anything.
TEST_F(LastHitChallengeShippedModeTest, TheRunsItemsFollowPurchasesWhatTheyConsumeAndUndosButNotSales)
{
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld(kLastHitChallengeShippedModeGameMode));
        ASSERT_TRUE(other.StartNewGame(5, ChallengeSeats(), DebugWorldState(), kLastHitChallengeShippedModeGameMode));
    }
    Entity* challenger = other.Players().GetPlayer(0);
    ASSERT_NE(challenger, nullptr);
    challenger->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(2000.0f));
    enum class Action
    {
        Buy,
        Sell,
        Undo,
    };
    using Items = std::vector<std::pair<std::string, int32_t>>;
    struct Step
    {
        const char* label;
        Action action;
        const char* item;
        Items expected;
    };
    const Step steps[] = {
        {"a blade", Action::Buy, "Item_IronBlade", {{"Item_IronBlade", 1}}},
        {"a tonic", Action::Buy, "Item_MarshTonic", {{"Item_IronBlade", 1}, {"Item_MarshTonic", 1}}},
        {"a second tonic joins the first",
         Action::Buy,
         "Item_MarshTonic",
         {{"Item_IronBlade", 1}, {"Item_MarshTonic", 2}}},
        {"the warblade takes the blade into it",
         Action::Buy,
         "Item_Warblade",
         {{"Item_MarshTonic", 2}, {"Item_Warblade", 1}}},
        {"its undo gives the blade back", Action::Undo, "", {{"Item_MarshTonic", 2}, {"Item_IronBlade", 1}}},
        {"a sale", Action::Sell, "Item_IronBlade", {{"Item_MarshTonic", 2}, {"Item_IronBlade", 1}}},
        {"the sale's undo", Action::Undo, "", {{"Item_MarshTonic", 2}, {"Item_IronBlade", 1}}},
    };
    OutputCapture capture;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.label);
        if (step.action == Action::Buy)
        {
            PurchaseItemCommand purchase;
            purchase.playerId.id = challenger->GetId();
            purchase.itemDefId.SetName(step.item);
            other.ExecuteCommand(purchase, 0);
        }
        else if (step.action == Action::Sell)
        {
            EntityDefId id;
            id.SetName(step.item);
            const Entity* item = challenger->IPlayer()->items.FindItem(IItemDef::ProxyItemOf(id));
            ASSERT_NE(item, nullptr);
            SellItemCommand sale;
            sale.playerId.id = challenger->GetId();
            sale.itemId.id = item->GetId();
            other.ExecuteCommand(sale, 0);
        }
        else
        {
            UndoLastShopTransactionCommand undo;
            undo.playerId.id = challenger->GetId();
            other.ExecuteCommand(undo, 0);
        }
        Items held;
        for (const LastHitChallengeItemInfo& info : ScriptOf(other)->State().statistics.itemInfos)
            held.emplace_back(info.proxyItem->Def()->entityDefId.GetName(), info.count);
        EXPECT_EQ(held, step.expected);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
}
