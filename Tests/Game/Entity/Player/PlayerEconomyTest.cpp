/*
 * Checks how a player's gold is added, removed, spent, logged, counted in the statistics and
 * saved. The fixture puts a FakeWorldScript into the world, and the tests steer it to waive costs,
 * pay or withhold income and choose which reasons count. Changes of gold go through the player's
 * PlayerEconomy, and their log lines are read back from a file in a temporary folder. OpenEventLog
 * must come before the changes to be checked, and EconomyLines must come last, since it tears the
 * world down.
 */
#include "Game/Entity/Player/PlayerEconomy.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class PlayerEconomyTest : public FenUnitWorld
{
protected:
    PlayerEconomyTest()
        : script(new FakeWorldScript)
    {
        // The world gets the script while the fixture keeps a plain pointer to it, so a test can
        // change the script's behaviour between calls. The fixture does not delete it.
        world.ReplaceScript(script);
        player = AddPlayer(3, 0);
    }

    PlayerEconomy& Economy() { return player->IPlayer()->economy; }

    // The world's event log from here to EventLines.
    void OpenEventLog()
    {
        OutputCapture capture;
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(world.OpenEventLog(logPath.c_str(), false));
    }
    static inline const std::string kByteOrderMark = "\xEF\xBB\xBF";

    // The lines written since OpenEventLog that name the economy; the world is torn down.
    Strings EconomyLines()
    {
        {
            // Teardown comes before the file is read. Afterwards the player must not be used, so a
            // test has to check the gold before it calls EconomyLines.
            OutputCapture capture;
            world.TeardownState();
            world.Teardown();
        }
        Strings lines;
        // A text file begins with its byte-order mark.
        const std::string text = ReadWholeFile(logPath).substr(kByteOrderMark.size());
        // Splits the text at line feeds. For "ab\ncd", the first pass takes 0 to 2 and moves start
        // to 3; the second finds no line feed and takes the rest.
        for (size_t start = 0, end = 0; start < text.size(); start = end + 1)
        {
            end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            if (line.find("Economy") != std::string::npos)
                lines.push_back(line);
            // Without this break, end + 1 would wrap round to 0 after a last line with no line
            // feed, and the loop would start again from the top.
            if (end == std::string::npos)
                break;
        }
        return lines;
    }

    FakeWorldScript* script;
    Entity* player;
    // Must stay declared before logPath, whose initializer reads the folder's path; members are
    // initialized in the order of declaration.
    ScopedTempFolder folder;
    std::string logPath = folder.Path() + "/events.log";
};
}

TEST_F(PlayerEconomyTest, AddingNothingChangesNothingAndLogsNothing)
{
    OpenEventLog();
    OutputCapture capture;
    // Zero is refused silently, while a negative amount is refused with an assert. The output is
    // checked between the two calls to keep them apart.
    EXPECT_FALSE(Economy().AddAssets(EconomyReason::CreepKillIncome, Assets(0.0f)));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(Economy().AddAssets(EconomyReason::CreepKillIncome, Assets(-5.0f)));
    EXPECT_EQ(capture.Asserts(), Strings{"increment.AreAllNotNegative()"});
    Economy().RemoveAssets(EconomyReason::PurchaseItem, Assets(0.0f));
    EXPECT_EQ(Economy().GetGold(), 0.0f);
    EXPECT_TRUE(EconomyLines().empty());
}

TEST_F(PlayerEconomyTest, AdditionsAndRemovalsAreLoggedWithTheirReasonAndRemovalsStopAtZero)
{
    // This gold is added before the log is opened, so it shows up only as the old value of 100 in
    // the first line.
    ASSERT_TRUE(Economy().AddAssets(EconomyReason::DebugCheatIncome, Assets(100.0f)));
    OpenEventLog();
    world.SetTick(12);
    EXPECT_TRUE(Economy().AddAssets(EconomyReason::CreepKillIncome, Assets(25.0f)));
    EXPECT_EQ(Economy().GetGold(), 125.0f);
    Economy().RemoveAssets(EconomyReason::PurchaseItem, Assets(25.0f));
    // Only 100 is left, so 100 is taken and the log gives that amount, -100.00, not the 150 asked
    // for.
    Economy().RemoveAssets(EconomyReason::PurchaseItem, Assets(150.0f));
    EXPECT_EQ(Economy().GetGold(), 0.0f);
    EXPECT_EQ(EconomyLines(),
              (Strings{"[12] Economy assets added { PlayerIndex:3 , OldGold:100.00 , NewGold:125.00 (+25.00) , "
                       "Reason:CreepKillIncome",
                       "[12] Economy assets removed { PlayerIndex:3 , OldGold:125.00 , NewGold:100.00 (-25.00) , "
                       "Reason:PurchaseItem",
                       "[12] Economy assets removed { PlayerIndex:3 , OldGold:100.00 , NewGold:0.00 (-100.00) , "
                       "Reason:PurchaseItem"}));
}

TEST_F(PlayerEconomyTest, APurchaseBeyondTheGoldIsReportedUnlessCostsAreWaivedAndTakesWhatThereIs)
{
    struct Case
    {
        const char* name;
        bool debugWaiver;
        bool scriptWaiver;
        float gold;
        Strings asserts;
    };
    // Except in the last case, the price of 50 is more than the 10 in hand. A waiver silences the
    // assert, but the purchase goes through either way and leaves no gold.
    const Case cases[] = {
        {"no waiver", false, false, 10.0f, {"CanPurchase(price).CanPurchase()"}},
        {"debug switch", true, false, 10.0f, {}},
        {"game mode", false, true, 10.0f, {}},
        {"price equal to the gold", false, false, 50.0f, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Takes whatever the previous case left, so that each case starts with exactly its own
        // gold.
        Economy().RemoveAssets(EconomyReason::PurchaseItem, Economy().GetAssets());
        Economy().AddAssets(EconomyReason::DebugCheatIncome, Assets(each.gold));
        world.GetDebugWorldState().ignorePurchaseRestrictions = each.debugWaiver;
        script->ignoreCosts = each.scriptWaiver;
        OutputCapture capture;
        Economy().SpendForPurchase(Assets(50.0f), EconomyReason::PurchaseItem);
        EXPECT_EQ(capture.Asserts(), each.asserts);
        EXPECT_EQ(Economy().GetGold(), 0.0f);
    }
}

TEST_F(PlayerEconomyTest, ThePassiveIncomeOfTheHeroFlowsEveryHalfSecondOnceStarted)
{
    // The rate is per second: at 4, each half second pays 2, and the 100 ticks of one second pay 4
    // in all.
    script->passiveIncomeRate = 4.0f;
    for (int32_t tick = 0; tick < 100; ++tick)
        RunTick(world);
    EXPECT_EQ(Economy().GetGold(), 0.0f) << "no hero, no income";

    {
        // The braces end the RandModifiableScope as soon as the hero is spawned, before more ticks
        // run.
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        World::RandModifiableScope simulating(world);
        player->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }
    ASSERT_NE(player->IPlayer()->avatar.Hero(), nullptr);
    // Starting on a whole second makes the next 100 ticks cover two half-second payments.
    world.SetTick(100);
    for (int32_t tick = 100; tick < 200; ++tick)
        RunTick(world);
    EXPECT_EQ(Economy().GetGold(), 4.0f);

    script->passiveIncomeStarted = false;
    for (int32_t tick = 200; tick < 300; ++tick)
        RunTick(world);
    // The script allows the income again here, so only the debug switch can be holding it back
    // during these ticks.
    script->passiveIncomeStarted = true;
    world.GetDebugWorldState().ignorePassiveIncome = true;
    for (int32_t tick = 300; tick < 400; ++tick)
        RunTick(world);
    EXPECT_EQ(Economy().GetGold(), 4.0f);
}

TEST_F(PlayerEconomyTest, IncomeIsTheGameModesToGive)
{
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    // The economy passes the award to the script with its reason, its unit and the effect flag.
    // The gold rises because the script pays it out.
    Economy().GiveIncome(Assets(30.0f), EconomyReason::CreepKillIncome, minion, true);
    ASSERT_EQ(script->awards.size(), 1u);
    EXPECT_EQ(script->awards[0].player, player);
    EXPECT_EQ(script->awards[0].gold, 30.0f);
    EXPECT_EQ(script->awards[0].reason, EconomyReason::CreepKillIncome);
    EXPECT_EQ(script->awards[0].unit, minion);
    EXPECT_TRUE(script->awards[0].showEffect);
    EXPECT_EQ(Economy().GetGold(), 30.0f);

    // A mode that gives none.
    script->awardsGold = false;
    // The gold stays at 30, which shows that GiveIncome adds nothing by itself when the script
    // declines.
    Economy().GiveIncome(Assets(30.0f), EconomyReason::ObjectiveIncome, nullptr, false);
    EXPECT_EQ(Economy().GetGold(), 30.0f);
}

TEST_F(PlayerEconomyTest, GoldTravelsWithThePlayerBitForBit)
{
    Economy().AddAssets(EconomyReason::DebugCheatIncome, Assets(0.1f));
    Economy().AddAssets(EconomyReason::DebugCheatIncome, Assets(0.2f));
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        PlayerEconomy read(player);
        EXPECT_TRUE(RoundTrip::Read(form, RoundTrip::Write(form, Economy()), read).IsClean());
        // Comparing hashes of the floats checks their bits, where a plain comparison would take
        // 0.0 and -0.0 as equal.
        EXPECT_EQ(ComputeFletcher32(read.GetGold()), ComputeFletcher32(Economy().GetGold()));
    }
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, Economy()), "assets 0.3\r\n");
    int32_t checksum = 0;
    Economy().GetChecksum(checksum);
    // The sum is formed in the same order as the two additions above, so its rounding and
    // therefore its hash agree.
    EXPECT_EQ(checksum, static_cast<int32_t>(ComputeFletcher32(0.1f + 0.2f)));
}

TEST_F(PlayerEconomyTest, IncomeFeedsTheGoldStatisticOfItsReasonWhenTheGameModeCountsIt)
{
    struct Case
    {
        EconomyReason reason;
        int32_t statistic;
    };
    // A statistic of -1 marks a reason that feeds none of the seven.
    const Case cases[] = {
        {EconomyReason::CreepKillIncome, 35}, {EconomyReason::AbilityIncome, 37},    {EconomyReason::PassiveIncome, 38},
        {EconomyReason::CaptureIncome, -1},   {EconomyReason::DebugCheatIncome, -1},
    };
    const WorldStatistics& statistics = world.Statistics();
    // The seven statistics of the income reasons.
    const auto incomeTotal = [&statistics] {
        float total = 0.0f;
        // Number 34 is left out on purpose of the list, as it is not an income statistic here.
        // Watching the total as well as the single value catches gold credited to a wrong
        // statistic: for CreepKillIncome both 35 and the total must rise by 25.
        for (int32_t i : {32, 33, 35, 36, 37, 38, 39})
            total += statistics.GetPlayerValue(3, static_cast<WorldStatisticType>(i));
        return total;
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.reason));
        const float totalBefore = incomeTotal();
        const float before =
            each.statistic != -1 ? statistics.GetPlayerValue(3, static_cast<WorldStatisticType>(each.statistic)) : 0.0f;
        Economy().AddAssets(each.reason, Assets(25.0f));
        const float credited = each.statistic != -1 ? 25.0f : 0.0f;
        EXPECT_EQ(incomeTotal() - totalBefore, credited);
        if (each.statistic != -1)
        {
            EXPECT_EQ(statistics.GetPlayerValue(3, static_cast<WorldStatisticType>(each.statistic)) - before, 25.0f);
        }
    }

    // A mode that does not count the reason: the gold still changes.
    script->countedReasons = {EconomyReason::WorldScriptIncome};
    const float gold = Economy().GetGold();
    Economy().AddAssets(EconomyReason::CreepKillIncome, Assets(10.0f));
    EXPECT_EQ(Economy().GetGold(), gold + 10.0f);
    // The value is still the 25 from the first case of the table; the 10 just added went to the
    // gold alone.
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::GoldEarnedFromCreepKillIncome), 25.0f);
}
