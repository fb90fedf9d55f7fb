/*
 * Tests the rules of the try-hero script, from its definition and saved state to its shop and
 * alerts. The definition and state tests need no match: they write the objects to an archive, read
 * them back and compare. The other tests drive a running world with two humans and two computer
 * players, mostly through a table of trades that Play carries out and checks step by step. Humans
 * buy for nothing, and when one human's items exceed the highest value reached so far, each
 * computer player is paid the rise. That mark lives in the script's state, so the last tests also
 * follow it through a save and a twin world.
 */
#include "Game/World/Script/TryHeroWorldScript.h"

#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TryHeroMatch.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The world, script, humans and bots come from the base fixture. This class adds only a way to
// write a run of trades as a table.
class TryHeroWorldScriptTest : public TryHeroMatch
{
protected:
    enum class Trade
    {
        Buy,
        Sell,
    };
    // The two humans are actors 0 and 1, the two computer players 2 and 3.
    struct Step
    {
        // An index for Actor, not a seat or an entity id; it also gives the order of the four gold
        // values below.
        int32_t actor;
        Trade trade;
        const char* item;
        // Afterwards: each actor's gold, and the highest value of a human's items.
        float gold[4];
        // A running total, as the gold values are, not the change made by this step. A row
        // therefore depends on the rows before it, and moving or dropping one means recomputing
        // those that follow.
        float mark;
    };

    // Indices 2 and 3 map to bots[0] and bots[1]. There is no range check, so a table must keep to
    // 0 through 3.
    Entity* Actor(int32_t index) const { return index < 2 ? humans[index] : bots[index - 2]; }

    // Runs the trades in order on the fixture's world and checks all four purses and the mark
    // after each one. Only a sale reports its own success; a purchase that fails shows up only if
    // the expected gold or mark differs. A failed sale ends Play but not the calling test, because
    // ASSERT_TRUE returns just from this function.
    void Play(const std::vector<Step>& steps)
    {
        for (size_t i = 0; i < steps.size(); ++i)
        {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + step.item);
            if (step.trade == Trade::Buy)
                Buy(world, Actor(step.actor), step.item);
            else
                ASSERT_TRUE(Sell(world, Actor(step.actor), step.item));
            for (int32_t actor = 0; actor < 4; ++actor)
                EXPECT_EQ(Gold(Actor(actor)), step.gold[actor]) << "actor " << actor;
            EXPECT_EQ(script.State().humanPlayerOwnedItemsMaxValue, step.mark);
        }
    }
};

// Other tests search the written text for some of these values: the 7.5 respawn time, the ten
// spawn points and the two tip types. Changing any of them here means changing the strings
// searched for there.
TryHeroWorldScriptDef FilledDef()
{
    TryHeroWorldScriptDef def;
    def.playerRespawnTime = 7.5f;
    def.laneCount = 3;
    def.welcomeMajorAlertTime = 1.0f;
    def.minionSpawnDelayTime = 20.0f;
    def.welcomeAlert.alertLifetime = 4.0f;
    def.minionSpawnAlert.fadeInDuration = 0.5f;
    def.recallAbility.SetName("Ability_Recall");
    def.heroDeathRewardDef.minBaseHeroKillReward = 100.0f;
    for (int32_t seat = 0; seat < 10; ++seat)
        def.playerSpawnLocations.PushBack().Format("Spawn-%d", seat);
    def.unitImmunityDependenciesDef.teams[0].PushBack().dependentUnitLabel = "Keep-0";
    def.validLoadingScreenTipTypes.PushBack() = LoadingScreenTipType::Generic;
    def.validLoadingScreenTipTypes.PushBack() = LoadingScreenTipType::Duel;
    return def;
}

// Turns a definition into text so that two can be compared without an equality operator. A field
// that the archive does not write cannot make two definitions differ here, so such fields go
// unnoticed by the comparison.
std::string TextOf(const TryHeroWorldScriptDef& def)
{
    TryHeroWorldScriptDef copy = def;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, copy);
}

} // namespace

TEST(TryHeroWorldScriptDefTest, ADefinitionRoundTripsWithoutShopLocationsOrKillLimits)
{
    const TryHeroWorldScriptDef def = FilledDef();
    ExpectRoundTrip(
        def, [](const TryHeroWorldScriptDef& a, const TryHeroWorldScriptDef& b) { return TextOf(a) == TextOf(b); });
    TryHeroWorldScriptDef written = def;
    // The plain text form is used here because the checks look for field names and a readable
    // number.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    EXPECT_EQ(text.find("teamShopLocation"), std::string::npos);
    EXPECT_EQ(text.find("killLimitDef"), std::string::npos);
    EXPECT_NE(text.find("playerRespawnTime 7.5"), std::string::npos);
}

// Takes a valid text and raises only the count, to one more than the limit: 17 against 16, and 7
// against 6. The entries themselves stay at ten and two, so the count alone has to trigger the
// report.
TEST(TryHeroWorldScriptDefTest, ListsLongerThanTheirBoundsAreReported)
{
    TryHeroWorldScriptDef filled = FilledDef();
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, filled);
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    } cases[] = {
        {"seventeen spawn points", "playerSpawnLocationCount 10", "playerSpawnLocationCount 17",
         "playerSpawnLocationCount exceeds the maximum allowed. 17 requested but only 16 allowed."},
        {"seven tip types", "validLoadingScreenTipTypeCount 2", "validLoadingScreenTipTypeCount 7",
         "validLoadingScreenTipTypeCount exceeds the maximum allowed. 7 requested but only 6 allowed."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string bad = text;
        const size_t at = bad.find(c.from);
        // If the count were not found, replace would be called with npos and throw, so the test
        // stops here first.
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        TryHeroWorldScriptDef def;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, bad, def);
        // Must stop the test when the list is empty, since the next line reads its first element.
        // Later errors are not compared.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(RoundTrip::WithoutLocation(result.errors[0]), c.error);
    }
}

TEST(TryHeroWorldScriptStateTest, EveryFieldRoundTripsAndCountsInTheChecksum)
{
    TryHeroWorldScriptState state;
    state.welcomeMajorAlertSpawned = true;
    state.humanPlayerOwnedItemsMaxValue = 950.0f;
    ExpectRoundTrip(state, [](const TryHeroWorldScriptState& a, const TryHeroWorldScriptState& b) {
        return a.welcomeMajorAlertSpawned == b.welcomeMajorAlertSpawned &&
               a.minionSpawnMajorAlertSpawned == b.minionSpawnMajorAlertSpawned &&
               a.humanPlayerOwnedItemsMaxValue == b.humanPlayerOwnedItemsMaxValue;
    });

    // Computes the checksum of a fresh state from zero, so two results differ only through the
    // three arguments.
    const auto checksumOf = [](bool welcome, bool minions, float value) {
        TryHeroWorldScriptState each;
        each.welcomeMajorAlertSpawned = welcome;
        each.minionSpawnMajorAlertSpawned = minions;
        each.humanPlayerOwnedItemsMaxValue = value;
        int32_t checksum = 0;
        each.GetChecksum(checksum);
        return checksum;
    };
    const int32_t none = checksumOf(false, false, 0.0f);
    EXPECT_NE(checksumOf(true, false, 0.0f), none);
    EXPECT_NE(checksumOf(false, true, 0.0f), none);
    EXPECT_NE(checksumOf(false, false, 300.0f), none);
    // Comparing two non-zero marks shows that the amount itself counts, not merely whether there
    // is one.
    EXPECT_NE(checksumOf(false, false, 300.0f), checksumOf(false, false, 550.0f));
}

TEST_F(TryHeroWorldScriptTest, TheModeAnswersFromItsDefinitionWithOneRespawnTimeAndNoPassiveIncome)
{
    EXPECT_EQ(world.GetScript()->GetTryHeroWorldScript(), &script);
    EXPECT_EQ(script.GetLaneCount(), 3);
    EXPECT_EQ(script.GetMinionSpawnDelayTime(), 0.06f);
    // The same 5 seconds must come back for a low, a middle and a high level: the level plays no
    // part.
    for (const int32_t level : {0, 7, 14})
        EXPECT_EQ(script.PlayerRespawnTime(level), 5.0f) << level;
    EXPECT_TRUE(script.IsLoadingScreenTipTypeValid(LoadingScreenTipType::Generic));
    EXPECT_FALSE(script.IsLoadingScreenTipTypeValid(LoadingScreenTipType::Siege));
    EXPECT_EQ(script.GetMusicId(), &script.Def().musicId);
    EXPECT_EQ(script.GetDayNightDef(), &script.Def().dayNightDef);
    ASSERT_NE(script.GetRecallAbility(), nullptr);
    EXPECT_STREQ(script.GetRecallAbility()->Def()->entityDefId.GetName(), "Ability_Recall");

    EXPECT_FALSE(script.HasPassiveIncomeStarted());
    EXPECT_EQ(script.GetPassiveIncomeRate(0), Assets());
    humans[0]->IPlayer()->economy.AddPassiveIncome(100.0f);
    EXPECT_EQ(Gold(humans[0]), 0.0f);

    // The capture starts just before the bad call, so the list holds only that call's assert.
    // Index 10 is outside the fixture's spawn list. The expected string is the text of the
    // asserted expression, so renaming a variable in it changes this result.
    OutputCapture capture;
    script.PlayerSpawnLocation(10);
    EXPECT_EQ(capture.Asserts(), Strings{"def.playerSpawnLocations.IsIndexValid(playerIndex)"});
}

TEST_F(TryHeroWorldScriptTest, HumansAndNoPlayerShopForFreeAndEveryHeroShopsFromAnywhere)
{
    EXPECT_TRUE(script.IgnoreCostsWhenPurchasingItems(nullptr));
    for (Entity* human : humans)
        EXPECT_TRUE(script.IgnoreCostsWhenPurchasingItems(human));
    for (Entity* bot : bots)
        EXPECT_FALSE(script.IgnoreCostsWhenPurchasingItems(bot));

    // Without a hero every flag is false and the query is out of range. With a hero, isValid alone
    // puts it in range: neither requiresRange nor ignoreRange is set, even after the hero is moved
    // to a far position.
    const ShopRangeQuery none = script.GetShopRangeQuery(nullptr);
    EXPECT_FALSE(none.isValid || none.requiresRange || none.ignoreRange);
    EXPECT_FALSE(none.IsInRange());
    for (Entity* player : {humans[0], bots[1]})
    {
        Entity* hero = player->IPlayer()->avatar.Hero();
        ASSERT_NE(hero, nullptr);
        Basis far = hero->IUnit()->basis.Basis();
        far.position = Vector3(120.0f, 0.0f, 120.0f);
        hero->IUnit()->basis.SetBasis(far, true);
        const ShopRangeQuery query = script.GetShopRangeQuery(hero);
        EXPECT_TRUE(query.isValid);
        EXPECT_FALSE(query.requiresRange || query.ignoreRange);
        EXPECT_TRUE(query.IsInRange());
    }
}

TEST_F(TryHeroWorldScriptTest, OnlyTheIncomeTheModePaysCountsInTheStatistics)
{
    // Walks every reason up to the count, so a newly added one is expected not to count unless
    // this test is changed.
    for (int32_t value = 0; value < kEconomyReasonCount; ++value)
    {
        const EconomyReason reason = static_cast<EconomyReason>(value);
        EXPECT_EQ(script.CountsIncomeInStatistics(reason), reason == EconomyReason::WorldScriptIncome)
            << ToString(reason);
    }
    // Gold a computer player earns by a kill reaches its purse but not its figures.
    bots[0]->IPlayer()->economy.AddAssets(EconomyReason::CreepKillIncome, Assets(40.0f));
    EXPECT_EQ(Gold(bots[0]), 40.0f);
    EXPECT_EQ(world.Statistics().GetPlayerValue(5, WorldStatisticType::GoldEarnedFromCreepKillIncome), 0.0f);
}

TEST_F(TryHeroWorldScriptTest, EveryAlertButAceShows)
{
    for (int32_t value = 0; value < kMajorAlertTypeCount; ++value)
    {
        const MajorAlertType type = static_cast<MajorAlertType>(value);
        EXPECT_EQ(script.IsMajorAlertTypeEnabled(type), type != MajorAlertType::Ace) << ToString(type);
    }
    OutputCapture capture;
    EXPECT_FALSE(script.IsMajorAlertTypeEnabled(MajorAlertType::Invalid));
    // Checked before the next call, which does assert: Invalid is refused silently, while a value
    // one past the last type is refused with an assert.
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_FALSE(script.IsMajorAlertTypeEnabled(static_cast<MajorAlertType>(kMajorAlertTypeCount)));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

// The rows share one world, so flags carry over from row to row. At ticks 3 and 9 the script is
// ignored and neither flag changes; at 6 only the welcome flag is set, and at 12 the minion flag
// joins it. A flag once set stays set.
TEST_F(TryHeroWorldScriptTest, TheTwoAlertsComeOnceStrictlyAfterTheirTimesWhileTheScriptRuns)
{
    const TryHeroWorldScriptState& state = script.State();
    const struct
    {
        int32_t tick;
        bool ignoreScript;
        bool welcome;
        bool minions;
    } steps[] = {
        {0, false, false, false}, {3, true, false, false}, {6, false, true, false},
        {9, true, true, false},   {12, false, true, true},
    };
    for (const auto& step : steps)
    {
        world.GetDebugWorldState().ignoreScript = step.ignoreScript;
        world.SetTick(step.tick);
        world.ExecuteTick();
        EXPECT_EQ(state.welcomeMajorAlertSpawned, step.welcome) << step.tick;
        EXPECT_EQ(state.minionSpawnMajorAlertSpawned, step.minions) << step.tick;
    }
}

TEST_F(TryHeroWorldScriptTest, AfterGameOverTheAlertsStayUnsent)
{
    world.GetGameOver().SetGameOver(0, WorldGameOverType::Surrender);
    // By tick 12 both alerts have gone out in a running match, so only the game being over holds
    // them back here.
    world.SetTick(12);
    world.ExecuteTick();
    EXPECT_FALSE(script.State().welcomeMajorAlertSpawned);
    EXPECT_FALSE(script.State().minionSpawnMajorAlertSpawned);
}

// The high-water mark holds: a sale lowers a human's items but not the mark, so buying back pays
// nothing more. A human with gold still buys for nothing.
TEST_F(TryHeroWorldScriptTest, ABuyPaysTheBotsOnceAndASaleAndABuyBackPayNothingMore)
{
    GiveGold(humans[0], 100.0f);
    // The free blade leaves the human at 100, and its value of 300 lifts the mark from 0, paying
    // each bot 300. The sale returns 150, half the value, although nothing was paid. Buying back
    // brings the items to 300 again, which does not exceed the mark, so no one's gold moves.
    Play({
        {0, Trade::Buy, "Item_IronBlade", {100.0f, 0.0f, 300.0f, 300.0f}, 300.0f},
        {0, Trade::Sell, "Item_IronBlade", {250.0f, 0.0f, 300.0f, 300.0f}, 300.0f},
        {0, Trade::Buy, "Item_IronBlade", {250.0f, 0.0f, 300.0f, 300.0f}, 300.0f},
    });
}

// Nothing was paid, so an undo gives nothing back; the bots keep what the purchase paid them.
TEST_F(TryHeroWorldScriptTest, UndoingAFreePurchaseGivesNoGoldBack)
{
    // A starting purse above zero makes a wrong charge as visible as a wrong refund.
    GiveGold(humans[0], 100.0f);
    Buy(world, humans[0], "Item_IronBlade");
    UndoLastShopTransactionCommand undo;
    undo.playerId.id = humans[0]->GetId();
    world.ExecuteCommand(undo, 0);
    EXPECT_EQ(humans[0]->IPlayer()->items.inventoryItems.CountItems(), 0);
    EXPECT_EQ(Gold(humans[0]), 100.0f);
    EXPECT_EQ(Gold(bots[0]), 300.0f);
}

// The mark is shared: a second human's items count only above the first's best. An item's worth
// takes in its parts; consumables are worth nothing.
TEST_F(TryHeroWorldScriptTest, TwoHumansShareOneMark)
{
    // The second human's 250 stays below the mark of 300 and pays nothing. Adding a blade makes
    // 550, so each bot gets the rise of 250. The Warblade brings the items to 950, a rise of 400.
    Play({
        {0, Trade::Buy, "Item_IronBlade", {0.0f, 0.0f, 300.0f, 300.0f}, 300.0f},
        {1, Trade::Buy, "Item_ThornGuard", {0.0f, 0.0f, 300.0f, 300.0f}, 300.0f},
        {1, Trade::Buy, "Item_IronBlade", {0.0f, 0.0f, 550.0f, 550.0f}, 550.0f},
        {1, Trade::Buy, "Item_Warblade", {0.0f, 0.0f, 950.0f, 950.0f}, 950.0f},
        {0, Trade::Buy, "Item_MarshTonic", {0.0f, 0.0f, 950.0f, 950.0f}, 950.0f},
    });
}

// The bot's own blade costs it 300, from 1000 to 700, and leaves the mark at 0. The human's blade
// then still pays the full 300 to each bot, which takes the first back to 1000 before it spends
// 250 more.
TEST_F(TryHeroWorldScriptTest, AComputerPlayerPaysForItsItemsAndRaisesNoMark)
{
    GiveGold(bots[0], 1000.0f);
    Play({
        {2, Trade::Buy, "Item_IronBlade", {0.0f, 0.0f, 700.0f, 0.0f}, 0.0f},
        {0, Trade::Buy, "Item_IronBlade", {0.0f, 0.0f, 1000.0f, 300.0f}, 300.0f},
        {2, Trade::Buy, "Item_ThornGuard", {0.0f, 0.0f, 750.0f, 300.0f}, 300.0f},
    });
    // A bot without the gold gets nothing.
    Buy(world, bots[1], "Item_Warblade");
    EXPECT_EQ(bots[1]->IPlayer()->items.inventoryItems.CountItems(), 0);
    EXPECT_EQ(Gold(bots[1]), 300.0f);
}

TEST_F(TryHeroWorldScriptTest, ASavedMatchReloadsWithItsMarkToTheSameChecksum)
{
    Buy(world, humans[0], "Item_IronBlade");
    // Four ticks are enough for the welcome alert, so the save holds a set flag as well as a
    // non-zero mark.
    for (int32_t tick = 0; tick < 4; ++tick)
        RunWorldTick(world);
    ASSERT_TRUE(CopyWorldState(world, other, kGameMode));
    EXPECT_EQ(ScriptOf(other).State().humanPlayerOwnedItemsMaxValue, 300.0f);
    EXPECT_TRUE(ScriptOf(other).State().welcomeMajorAlertSpawned);
}

TEST_F(TryHeroWorldScriptTest, TwoWorldsTradingAlikeStayEqual)
{
    StartMatch(other, kGameMode);
    Configure(other);
    Entity* otherHumans[2] = {};
    Entity* otherBots[2] = {};
    AddPlayers(other, otherHumans, otherBots);
    // Both worlds must match before any trade; otherwise a later difference could come from the
    // setup.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    const auto trade = [&](World& each) {
        // Each world has its own entities, so the buyer has to be picked from the world being
        // traded in.
        Entity* human = &each == &world ? humans[1] : otherHumans[1];
        Buy(each, human, "Item_WayfarerBoots");
    };
    EXPECT_TRUE(RunTwinWorlds(
        world, other, trade, [] { return false; }, 30));
    EXPECT_EQ(script.State().humanPlayerOwnedItemsMaxValue, 350.0f);
    EXPECT_EQ(ScriptOf(other).State().humanPlayerOwnedItemsMaxValue, 350.0f);
}
