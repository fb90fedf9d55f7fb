// The shipped try-hero mode of Highmoor: its seats and definition, and whole matches of a human
// with computer players.
#include "Core/Type/Pool.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPlayers.h"
#include "Support/HeadlessMatch.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr const char* kTryHeroShippedModeGameMode = "Highmoor_TryHero";
constexpr int32_t kHumanSeat = 0;
constexpr int32_t kBotSeats[] = {1, 2};

// The mode's seats: the human with an allied bot against one bot.
PlayerSlots TryHeroSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TryHero_WithAlly, PlayerAiDifficulty::Easy);
    SeatHuman(seats.Slot(kHumanSeat), "Ada");
    const char* heroes[] = {"Hero_Marrowind", "Hero_Sedgeborn", "Hero_Marrowind"};
    for (int32_t seat = 0; seat < seats.Count(); ++seat)
        seats.Slot(seat)._heroState._heroDefId.SetName(heroes[seat]);
    return seats;
}

float GoldOf(const World& world, int32_t seat)
{
    return world.Players().GetPlayer(seat)->IPlayer()->economy.GetGold();
}

std::string TryHeroShippedModeDescribe(const HeadlessMatch::Difference& difference)
{
    return "tick " + std::to_string(difference.tick) + ": host " + difference.host.ToString().GetBuffer() + ", other " +
           difference.client.ToString().GetBuffer();
}

class TryHeroShippedModeTest : public HighmoorMatch
{
protected:
    TryHeroShippedModeTest()
        : HighmoorMatch(kTryHeroShippedModeGameMode)
    {
    }

    // A tenth of a second before the earliest wave of the world's barracks is due.
    static int32_t TicksBeforeTheNextWave(const World& target)
    {
        float next = -1.0f;
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit& unit = *(*i)->IUnit();
            if (!unit.Def()->waveSpawner.isWaveSpawner)
                continue;
            const float due = unit.waveSpawner.NextSpawnTime();
            if (due >= 0.0f && (next < 0.0f || due < next))
                next = due;
        }
        EXPECT_GE(next, 0.0f) << "no wave is due";
        const int32_t dueTick = static_cast<int32_t>(next * 100.0f) - 10;
        return dueTick > target.GetTick() ? dueTick : target.GetTick();
    }
};
} // namespace

TEST_F(TryHeroShippedModeTest, TheModeSeatsAHumanAndTwoBotsAndReadsItsDefinitionCleanly)
{
    EXPECT_EQ(g_worldPackageSystem->GetPlayerSlotConfiguration(kTryHeroShippedModeGameMode),
              PlayerSlotConfiguration::TryHero_WithAlly);
    EXPECT_EQ(g_worldPackageSystem->GetAiDifficulty(kTryHeroShippedModeGameMode), PlayerAiDifficulty::Easy);
    EXPECT_EQ(g_worldPackageSystem->GetScriptType(kTryHeroShippedModeGameMode), WorldScriptType::TryHero);

    const WorldPackage package("Highmoor");
    OutputCapture capture;
    TryHeroWorldScript script;
    script.SetGameModeId(kTryHeroShippedModeGameMode);
    script.LoadDef(package);
    EXPECT_TRUE(capture.IsClean());
    const TryHeroWorldScriptDef& def = script.Def();
    EXPECT_EQ(def.playerRespawnTime, 5.0f);
    EXPECT_EQ(def.minionSpawnDelayTime, 20.0f);
    EXPECT_EQ(def.playerSpawnLocations.Count(), 3);
    EXPECT_EQ(def.unitImmunityDependenciesDef.teams[1][0].anyDeadPrerequisiteUnitLabels.Count(), 3);
    EXPECT_EQ(def.validLoadingScreenTipTypes.Count(), 1);
    EXPECT_EQ(def.dayNightDef.initialState, WorldDayNightState::Day);
    ASSERT_NE(script.GetRecallAbility(), nullptr);
}

// A new game hands out no starting gold; every seat spawns on its own side.
TEST_F(TryHeroShippedModeTest, ANewGameGivesNoAssetsAndSpawnsEachSeatOnItsSide)
{
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld(kTryHeroShippedModeGameMode));
        ASSERT_TRUE(other.StartNewGame(5, TryHeroSeats(), DebugWorldState(), kTryHeroShippedModeGameMode));
    }
    ASSERT_NE(other.GetScript()->GetTryHeroWorldScript(), nullptr);
    for (int32_t seat = 0; seat < 3; ++seat)
    {
        const Entity* player = other.Players().GetPlayer(seat);
        ASSERT_NE(player, nullptr) << seat;
        EXPECT_EQ(player->IPlayer()->economy.GetGold(), 0.0f) << seat;
        EXPECT_EQ(player->IPlayer()->ai.IsHeroAiEnabled(), seat != kHumanSeat) << seat;
        const Entity* hero = player->IPlayer()->avatar.Hero();
        ASSERT_NE(hero, nullptr) << seat;
        // Team 0's base lies in the low corner, team 1's in the high one.
        const float x = hero->IUnit()->basis.Basis().position.x;
        EXPECT_EQ(x < 64.0f, player->IPlayer()->teamIndex == 0) << seat << " at " << x;
    }
}

// The human buys, sells and buys back along a match that bots play; each purchase that lifts the
// human's items above their best pays both bots the rise at once, and the recording replays it.
TEST(TryHeroHeadlessMatchTest, AHumansPurchasesPayTheBotsAndTheRecordingReplaysTickForTick)
{
    HeadlessMatch match(TryHeroSeats(), 17, kTryHeroShippedModeGameMode);
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    match.SetWholeChecksumInterval(100);
    World& host = match.Host();
    ASSERT_NE(host.GetScript()->GetTryHeroWorldScript(), nullptr);
    Entity* human = host.Players().GetPlayer(kHumanSeat);
    ASSERT_NE(human, nullptr);
    struct Trade
    {
        int32_t tick;
        bool isSale;
        const char* item;
        float paid;
    };
    const Trade trades[] = {
        {100, false, "Item_IronBlade", 300.0f}, {600, false, "Item_ThornGuard", 250.0f},
        {1200, false, "Item_Warblade", 400.0f}, {1500, true, "Item_Warblade", 0.0f},
        {1800, false, "Item_IronBlade", 0.0f},
    };
    std::vector<std::string> missed;
    // Saved on a tick with a trade, before the trades that follow.
    constexpr int32_t kSaveTick = 600;
    bool isSaved = false;
    const auto trade = [&](HeadlessMatch& running, const Trade& each) {
        EntityDefId id;
        id.SetName(each.item);
        float before[2] = {GoldOf(host, kBotSeats[0]), GoldOf(host, kBotSeats[1])};
        if (each.isSale)
        {
            SellItemCommand command;
            command.playerId.id = human->GetId();
            Entity* item = human->IPlayer()->items.FindItem(IItemDef::ProxyItemOf(id));
            command.itemId.id = item != nullptr ? item->GetId() : -1;
            running.Issue(command, kHumanSeat);
        }
        else
        {
            PurchaseItemCommand command;
            command.playerId.id = human->GetId();
            command.itemDefId.SetName(each.item);
            running.Issue(command, kHumanSeat);
        }
        for (int32_t bot = 0; bot < 2; ++bot)
        {
            const float paid = GoldOf(host, kBotSeats[bot]) - before[bot];
            if (paid != each.paid)
                missed.push_back(std::to_string(each.tick) + " bot " + std::to_string(bot) + " got " +
                                 std::to_string(paid));
        }
    };
    {
        OutputCapture capture;
        ASSERT_TRUE(match.RunHost(2400, [&](HeadlessMatch& running, int32_t tick) {
            for (const Trade& each : trades)
            {
                if (each.tick == tick)
                    trade(running, each);
            }
            if (tick == kSaveTick)
                isSaved = static_cast<bool>(
                    CopyWorldState(running.Host(), running.LoadedWorld(), kTryHeroShippedModeGameMode));
        }));
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    EXPECT_TRUE(missed.empty()) << missed[0];
    const TryHeroWorldScriptState& state = host.GetScript()->GetTryHeroWorldScript()->State();
    EXPECT_EQ(state.humanPlayerOwnedItemsMaxValue, 950.0f);
    EXPECT_TRUE(state.welcomeMajorAlertSpawned);
    EXPECT_TRUE(state.minionSpawnMajorAlertSpawned);
    EXPECT_EQ(human->IPlayer()->items.inventoryItems.CountItems(), 1);

    HeadlessMatch::Difference replayed;
    {
        OutputCapture capture;
        replayed = match.Replay();
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    EXPECT_EQ(replayed.tick, -1) << TryHeroShippedModeDescribe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), 2400);
    EXPECT_EQ(match.ClientWorld().GetScript()->GetTryHeroWorldScript()->State().humanPlayerOwnedItemsMaxValue, 950.0f);

    // The save plays the later trades to the same checksums and the same high-water mark.
    ASSERT_TRUE(isSaved);
    const HeadlessMatch::Difference loaded = match.RunLoadedAlongsideHost(kSaveTick, 2400);
    EXPECT_EQ(loaded.tick, -1) << TryHeroShippedModeDescribe(loaded);
    EXPECT_EQ(match.LoadedWorld().GetScript()->GetTryHeroWorldScript()->State().humanPlayerOwnedItemsMaxValue, 950.0f);
}

// Ten bots past both keeps let the waves pile up without end: the unit pool caps them. Here the
// pool is filled outside the world to a few units short, and the match is run across the first
// waves, which the pool then refuses, until room is made again.
TEST_F(TryHeroShippedModeTest, TheWavesOfAMatchStopAtAFullUnitPoolAndTheMatchRunsOn)
{
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld(kTryHeroShippedModeGameMode));
        ASSERT_TRUE(other.StartNewGame(5, TryHeroSeats(), DebugWorldState(), kTryHeroShippedModeGameMode));
    }
    Pool* pool = g_entityPool->GetKindPool(EntityType::Unit);
    ASSERT_NE(pool, nullptr);
    constexpr uint32_t kRoom = 3;
    const int32_t unitsAtStart = other.Entities().Units().Count();
    EntityDefId fillerId;
    fillerId.SetName("Minion_Fenguard");
    ASSERT_NE(fillerId.EntityDef(), nullptr);
    std::vector<Entity*> fillers;
    while (pool->ObjectCount() + kRoom < pool->MaxObjectCount())
    {
        fillers.push_back(g_entityPool->CreateEntity(fillerId.EntityDef()));
        ASSERT_NE(fillers.back(), nullptr);
        // Outside any world, under ids no world gives.
        fillers.back()->SetId(1000000 + static_cast<int32_t>(fillers.size()));
    }

    // Just before the mode's first waves are due, then across them.
    other.SetTick(TicksBeforeTheNextWave(other));
    OutputCapture capture;
    for (int32_t tick = 0; tick < 200; ++tick)
    {
        RunWorldTick(other);
        ASSERT_LE(pool->ObjectCount(), pool->MaxObjectCount());
    }
    EXPECT_EQ(other.Entities().Units().Count(), unitsAtStart + static_cast<int32_t>(kRoom));
    const std::string full = "Pool(EntityPool-Unit) is full at 1200 units: no further unit is created while it is\n";
    EXPECT_EQ(std::count(capture.Prints().begin(), capture.Prints().end(), full), 1);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_FALSE(other.GetGameOver().IsGameOver());

    // With room again, the next waves come as before.
    for (Entity* filler : fillers)
        g_entityPool->ReleaseEntity(filler);
    other.SetTick(TicksBeforeTheNextWave(other));
    for (int32_t tick = 0; tick < 200; ++tick)
        RunWorldTick(other);
    EXPECT_GT(other.Entities().Units().Count(), unitsAtStart + static_cast<int32_t>(kRoom));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
