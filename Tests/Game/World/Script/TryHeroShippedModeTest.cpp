// The shipped try-hero mode of Highmoor: its seats and definition, and whole matches of a human
// with computer players.
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPlayers.h"
#include "Support/HeadlessMatch.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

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
    }
    EXPECT_TRUE(missed.empty()) << missed[0];
    const TryHeroWorldScriptState& state = host.GetScript()->GetTryHeroWorldScript()->State();
    EXPECT_EQ(state.humanPlayerOwnedItemsMaxValue, 950.0f);
    EXPECT_TRUE(state.welcomeMajorAlertSpawned);
    EXPECT_TRUE(state.minionSpawnMajorAlertSpawned);
    EXPECT_EQ(human->IPlayer()->items.inventoryItems.CountItems(), 1);

    const HeadlessMatch::Difference replayed = match.Replay();
    EXPECT_EQ(replayed.tick, -1) << TryHeroShippedModeDescribe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), 2400);
    EXPECT_EQ(match.ClientWorld().GetScript()->GetTryHeroWorldScript()->State().humanPlayerOwnedItemsMaxValue, 950.0f);

    // The save plays the later trades to the same checksums and the same high-water mark.
    ASSERT_TRUE(isSaved);
    const HeadlessMatch::Difference loaded = match.RunLoadedAlongsideHost(kSaveTick, 2400);
    EXPECT_EQ(loaded.tick, -1) << TryHeroShippedModeDescribe(loaded);
    EXPECT_EQ(match.LoadedWorld().GetScript()->GetTryHeroWorldScript()->State().humanPlayerOwnedItemsMaxValue, 950.0f);
}
