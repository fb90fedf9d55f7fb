/*
 * Checks how a QorAccount keeps its goods, level, karma and warnings, first by calling it directly
 * and then through messages sent to a logged-in client. The direct tests build the world systems
 * before the account and compare the held goods, the printed lines and the asserts with exact
 * texts. Signals travel through the global g_qorSlots, so the warning test puts its own slots
 * there and restores the old ones at the end. The parameterized test logs in, takes baselines,
 * sends one message, runs a further frame and then compares signals, goods, marked responses and
 * the Steam cache version.
 */
#include "Game/Qor/Resources/QorAccount.h"

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumNames.h"
#include "Game/Qor/Generated/AccountKarmaLevelNotify.h"
#include "Game/Qor/Generated/AccountWarningNotify.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Qor/Generated/FriendRecruitmentCompleted.h"
#include "Game/Qor/Generated/GameFinishedChangesApplied.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/TradeNotify.h"
#include "Game/Qor/Generated/TwitchStreamRewardReceivedNotify.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSlots.h"
#include "Game/World/WorldConst.h"
#include "Support/OutputCapture.h"
#include "Support/QorAccountGoods.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

// Runs a table of change lists, each on a fresh account. The changes of a row are applied in one
// call and in order, so a later removal meets the entries the earlier additions made: three units
// of gear, then -2, leaves a single x1 entry.
TEST(QorAccountTest, GoodChangesAddStackOrSplitAndRemoveAcrossEntries)
{
    ScopedWorldSystems systems;
    struct Case
    {
        // Goes into the trace of a failing check, since the rows share one test body and would
        // otherwise look alike in the output.
        const char* what;
        std::vector<Qor::GoodChange> changes;
        Strings goods;
        // The error lines in full. For a removal they give the amount as a positive number plus
        // what was not found: 2 held and -3 asked reads Quantity:3, Missing:1, and the two held
        // units are gone all the same.
        Strings errors;
    };
    // Whether a good stacks decides its shape: 2 and 3 twigs become one x5 entry, while 3 pieces
    // of gear become three x1 entries. A good unknown to the library counts as one that does not
    // stack. The last row asks for one unit over the limit of 100000 entries and is refused whole,
    // with nothing added up to the limit.
    const Case cases[] = {
        {"a stacking good adds onto its entry",
         {QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 2),
          QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 3)},
         {"Ingredient Ingredient_HeatherTwig x5"},
         {}},
        {"a good that does not stack is held one entry a unit",
         {QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", 3)},
         {"HeroGear HeroGear-Bonecarver x1", "HeroGear HeroGear-Bonecarver x1", "HeroGear HeroGear-Bonecarver x1"},
         {}},
        {"removing across entries",
         {QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", 3),
          QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", -2)},
         {"HeroGear HeroGear-Bonecarver x1"},
         {}},
        {"removing more than is held takes all and reports the rest",
         {QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", 2),
          QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", -3)},
         {},
         {"RemoveGoodNoSignal could not remove all of good { GoodType:HeroGear , GoodName:HeroGear-Bonecarver , "
          "Quantity:3 , Missing:1 }"}},
        {"removing the last unit removes the entry",
         {QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", 2),
          QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", -2),
          QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 1)},
         {"Boost Boost_Experience x1"},
         {}},
        {"gear named outside the gear's naming is refused, so no kit lookup meets it",
         {QorGoodChange(Qor::GoodType::HeroGear, "Bonecarver", 1),
          QorGoodChange(Qor::GoodType::HeroSkin, "Skin-Hero_Marrowind-Frost", 1)},
         {},
         {"QorAccount : good refused, its name is no HeroGear good : Bonecarver",
          "QorAccount : good refused, its name is no HeroSkin good : Skin-Hero_Marrowind-Frost"}},
        {"removing a missing good",
         {QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 1),
          QorGoodChange(Qor::GoodType::LorePage, "LorePage_Highmoor_1", -1)},
         {"Boost Boost_Experience x1"},
         {"RemoveGoodNoSignal could not find good { GoodType:LorePage , GoodName:LorePage_Highmoor_1 , Quantity:1 }"}},
        {"an empty change", {QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 0)}, {}, {}},
        {"a good the library does not know is held one entry a unit",
         {QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_Unknown", 2)},
         {"Ingredient Ingredient_Unknown x1", "Ingredient Ingredient_Unknown x1"},
         {}},
        {"more units of a good that does not stack than the archive holds",
         {QorGoodChange(Qor::GoodType::HeroGear, "HeroGear-Bonecarver", kMaxElementCount + 1)},
         {},
         {"AddGood refused { GoodType:HeroGear , GoodName:HeroGear-Bonecarver , Quantity:100001 }: a good that does "
          "not stack is held one entry a unit, at most 100000"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for every row, so the errors and asserts compared below belong to this row
        // alone.
        OutputCapture capture;
        QorAccount account;
        DynamicVector<Qor::GoodChange> changes;
        for (const Qor::GoodChange& change : c.changes)
            changes.PushBack(change);
        account.ApplyGoodChanges(changes);
        // Vectors are compared element by element, so the number of entries counts as well as the
        // total quantity: x3 in one line would fail where three x1 lines are due.
        EXPECT_EQ(c.goods, QorAccountGoodLines(account));
        EXPECT_EQ(c.errors, capture.Errors());
        EXPECT_EQ(Strings(), capture.Asserts());
        // An entry that runs down to zero has to leave the list. With 2 keys added and 2 removed,
        // a leftover x0 entry would be caught here.
        for (const Qor::Good& good : account.Goods())
            EXPECT_GT(good.quantity, 0);
    }
}

// Two ways of turning down a good: a change of quantity zero prints a line and raises no assert,
// while AddGood called with a bad argument asserts. Neither leaves an entry behind.
TEST(QorAccountTest, EmptyChangeIsLoggedAndRefusedGoodsAssert)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    QorAccount account;
    account.ApplyGoodChange(QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 0));
    EXPECT_EQ(Strings{"Ignoring empty AccountGoodChange"}, capture.PrintedLines());
    // Each of the three calls breaks one condition and keeps the other two: the type Hero, then a
    // quantity of 0, then an empty name. The asserts are therefore expected one per call, in this
    // order.
    account.AddGood(Qor::GoodType::Hero, 1, "Hero_Marrowind", 0);
    account.AddGood(Qor::GoodType::Boost, 0, "Boost_Experience", 0);
    account.AddGood(Qor::GoodType::Boost, 1, "", 0);
    EXPECT_EQ(Strings({"goodType != Qor::GoodType::Hero", "quantity > 0", "!IsStringEmpty(goodName)"}),
              capture.Asserts());
    // The captured asserts do not stop the test, so this shows that AddGood also returns without
    // adding once a condition has failed.
    EXPECT_EQ(0, account.Goods().Count());
}

TEST(QorAccountTest, DerivedCountsAndGoodQuestions)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    QorAccount account;
    // One hero kit is there without any good. Slots add their quantity on top, so 2 slots make 1 +
    // 2 = 3.
    EXPECT_EQ(1, account.GetMaxHeroKitCount());
    account.AddGood(Qor::GoodType::HeroKitSlot, 2, "HeroKitSlot", 0);
    EXPECT_EQ(3, account.GetMaxHeroKitCount());

    account.AddGood(Qor::GoodType::HeroGear, 1, "HeroGear-Bonecarver", 5);
    ASSERT_EQ(1, account.OwnedGear().Count());
    // The last argument of AddGood is kept on the entry as the spawner's account id, and the gear
    // list shows it too.
    EXPECT_EQ(5, account.OwnedGear()[0].spawnerAccountId);

    // The moorland chest opens without a key, the locked one does not; a bundle always opens.
    account.AddGood(Qor::GoodType::Chest, 1, "Chest_Moorland", 0);
    account.AddGood(Qor::GoodType::Chest, 1, "Chest_MoorlandLocked", 0);
    account.AddGood(Qor::GoodType::Bundle, 1, "Bundle_Moorland", 0);
    // Two of the three count: the moorland chest and the bundle. Taking the bundle away leaves 1,
    // and the locked chest stays out of the count because no key is held yet.
    EXPECT_EQ(2, account.OpenableCount());
    account.RemoveGoodNoSignal(Qor::GoodType::Bundle, "Bundle_Moorland", 1);
    EXPECT_EQ(1, account.OpenableCount());

    // Takes the name of the chest, not of the key, and looks up which key fits:
    // Chest_MoorlandLocked yields ChestKey_Moorland.
    account.AddChestKey("Chest_MoorlandLocked");
    EXPECT_TRUE(account.HasGood(Qor::GoodType::ChestKey, "ChestKey_Moorland"));
    // This chest needs no key, so the call adds nothing and the quantity checked next is still the
    // 1 from the locked chest.
    account.AddChestKey("Chest_Moorland");
    EXPECT_EQ(1, account.FindGood(Qor::GoodType::ChestKey, "ChestKey_Moorland")->quantity);

    const char* recipe = "HeroSkinRecipe_Marrowind-Frost";
    EXPECT_FALSE(account.HasRecipeIngredients(Qor::GoodType::HeroSkinRecipe, recipe));
    // Seven twigs are enough for their part of the recipe, but it stays unmet until the frost
    // shards are there as well.
    account.AddGood(Qor::GoodType::Ingredient, 7, "Ingredient_HeatherTwig", 0);
    EXPECT_FALSE(account.HasRecipeIngredients(Qor::GoodType::HeroSkinRecipe, recipe));
    // Fills up the shortfall only. The twigs stay at 7 because none were missing, and 2 frost
    // shards arrive because none were held.
    account.AddMissingRecipeIngredients(Qor::GoodType::HeroSkinRecipe, recipe);
    EXPECT_TRUE(account.HasRecipeIngredients(Qor::GoodType::HeroSkinRecipe, recipe));
    EXPECT_EQ(7, account.FindGood(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig")->quantity);
    EXPECT_EQ(2, account.FindGood(Qor::GoodType::Ingredient, "Ingredient_FrostShard")->quantity);

    EXPECT_FALSE(account.HasAllLoreBookPages("LoreBook_Highmoor"));
    for (const char* page : {"LorePage_Highmoor_1", "LorePage_Highmoor_2", "LorePage_Highmoor_3"})
        account.AddGood(Qor::GoodType::LorePage, 1, page, 0);
    EXPECT_TRUE(account.HasAllLoreBookPages("LoreBook_Highmoor"));
    // Checked before the two lookups below, which assert on purpose and would spoil a clean
    // capture.
    EXPECT_TRUE(capture.IsClean());

    // A definition that is not found asserts and still answers true. The first name is no known
    // book; the second is a skin recipe asked for under the gear recipe type, so the type is part
    // of the lookup. A true answer alone does not prove that the definition exists.
    EXPECT_TRUE(account.HasAllLoreBookPages("LoreBook_Nowhere"));
    EXPECT_TRUE(account.HasRecipeIngredients(Qor::GoodType::HeroGearRecipe, recipe));
    EXPECT_EQ(Strings({"goodDef != NULL", "goodDef != NULL"}), capture.Asserts());
}

TEST(QorAccountTest, LogInFillsTheAccountAndResetEmptiesItButTheWarning)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    Qor::LoginResponse response;
    response.moderatorLevel = 2;
    response.level.level = 12;
    response.karmaLevel = 4;
    response.rewardPoints = 300;
    response.warning.gamesRemaining = 3;
    // The middle name lacks the "HeroGear-" beginning the other two have. It is refused on its own
    // and the log-in carries on, so the third good still arrives and two pieces of gear are owned.
    for (const char* gear : {"HeroGear-Bonecarver", "Bonecarver", "HeroGear-Bonecarver"})
    {
        // PushBack returns the new element, which is filled in place. The reference is taken again
        // in each round, as a later PushBack may move the elements.
        Qor::Good& good = response.goods.PushBack();
        good.goodType = Qor::GoodType::HeroGear;
        good.goodName.Append(gear);
        good.quantity = 1;
    }
    QorAccount account;
    // Before any log-in the karma level is -1. After Reset it is 0, as checked at the end, so the
    // two states without account data differ here.
    EXPECT_EQ(-1, account.KarmaLevel());
    account.OnLogin(response);
    EXPECT_TRUE(account.HasAccountData());
    EXPECT_EQ(12, account.Level().level);
    EXPECT_EQ(4, account.KarmaLevel());
    EXPECT_EQ(300, account.RewardPoints());
    // The name outside the gear's naming never reaches the kits.
    EXPECT_EQ(2, account.OwnedGear().Count());
    EXPECT_EQ(Strings{"QorAccount : good refused, its name is no HeroGear good : Bonecarver"}, capture.Errors());
    EXPECT_TRUE(account.HasPendingWarning());

    // A lower level asserts but is stored; a higher one holds its rewards back.
    DynamicVector<Qor::GoodChange> rewards;
    rewards.PushBack(QorGoodChange(Qor::GoodType::Boost, "Boost_Experience", 1));
    Qor::AccountLevel lower;
    lower.level = 11;
    // The stored level is 12, so 11 breaks the rule that levels do not fall. The assert reports
    // it, 11 is stored anyway, and no rewards are held back.
    account.SetAccountLevel(lower, rewards);
    EXPECT_EQ(Strings{"newLevel.level >= level.level"}, capture.Asserts());
    EXPECT_EQ(11, account.Level().level);
    EXPECT_FALSE(account.HasPendingLevelRewards());
    Qor::AccountLevel higher;
    higher.level = 13;
    // Compared with the 11 stored just before, not with the 12 of the log-in. The rise is what
    // makes the rewards pending.
    account.SetAccountLevel(higher, rewards);
    EXPECT_TRUE(account.HasPendingLevelRewards());

    // Clears goods, the gear list derived from them, karma, the pending warning and the pending
    // rewards. The warning already in force is the exception, and the next test covers it.
    account.Reset();
    EXPECT_FALSE(account.HasAccountData());
    EXPECT_EQ(0, account.Goods().Count());
    EXPECT_EQ(0, account.OwnedGear().Count());
    EXPECT_EQ(0, account.KarmaLevel());
    EXPECT_FALSE(account.HasPendingWarning());
    EXPECT_FALSE(account.HasPendingLevelRewards());
}

TEST(QorAccountTest, AWarningWaitsForTheEndOfTheMatch)
{
    ScopedWorldSystems systems;
    QorSlots slots;
    // The account's signals go out through this global, so it has to point at the test's slots
    // before the account sends anything. The old pointer is put back at the end for the tests that
    // follow.
    QorSlots* const previousSlots = g_qorSlots;
    g_qorSlots = &slots;
    {
        // The inner block ends the recorder and the account while g_qorSlots still points at live
        // slots.
        RecordingQorSlot recorder;
        recorder.WatchSignals({QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived});
        QorAccount account;
        Qor::AccountWarning first;
        first.level = 1;
        first.gamesRemaining = 2;
        first.warningReason = static_cast<Qor::WarningReason>(0);
        // Only parks the warning: the one in force keeps 0 games until an Update with false,
        // meaning no match is running, takes the parked one over.
        account.SetPendingWarning(first);

        // While a match runs nothing changes, frame after frame.
        account.Update(true);
        account.Update(true);
        EXPECT_TRUE(account.HasPendingWarning());
        EXPECT_EQ(0, account.Warning().gamesRemaining);
        EXPECT_TRUE(recorder.signals.empty());

        account.Update(false);
        EXPECT_FALSE(account.HasPendingWarning());
        // A warning reason of -1 marks the pending place as empty. The first warning uses the
        // value 0, so 0 has to count as a real reason.
        EXPECT_EQ(-1, static_cast<int32_t>(account.PendingWarning().warningReason));
        // The games go from 0 to 2, a rise, so the received signal follows the changed signal.
        EXPECT_EQ(2, account.Warning().gamesRemaining);
        EXPECT_EQ((std::vector<QorSignalType>{QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived}),
                  recorder.Types());

        // A warning with fewer games left is put in force without the dialog's signal; the reset
        // keeps it.
        Qor::AccountWarning lighter = first;
        lighter.gamesRemaining = 1;
        account.SetPendingWarning(lighter);
        account.Update(false);
        // The recorder keeps adding to its list: the first two entries are from the earlier
        // warning, and the drop from 2 games to 1 adds a single AccountChanged.
        EXPECT_EQ((std::vector<QorSignalType>{QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived,
                                              QorSignalType::AccountChanged}),
                  recorder.Types());
        account.Reset();
        EXPECT_EQ(1, account.Warning().gamesRemaining);
        // Done by hand while the recorder still lives, because the slots outlast it.
        slots.DisconnectSlot(recorder);
    }
    g_qorSlots = previousSlots;
}

namespace
{
// One message of the service to the logged-in account, through the client's dispatch.
struct AccountMessageCase
{
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* label;
    // A factory rather than a message, because GoogleTest copies the parameters and a unique_ptr
    // cannot be copied. The message is built inside the running test.
    std::function<std::unique_ptr<Qor::Message>()> make;
    std::vector<QorSignalType> signals;
    Strings goods;
    // The log line that shows the message was handled. The test pumps until it appears, so its
    // text has to match exactly or the case runs into the failing wait.
    std::string line;
    // The REST responses the message marks to be fetched again.
    int32_t markedResponses;
    // Further questions to the account, or null when signals and goods already tell everything.
    std::function<void(const QorAccount&)> check;
};

// T has to be named by the caller, as it cannot be deduced from a lambda passed for a
// std::function. The result is handed on as the base type, so one field type serves every case.
template <typename T>
std::unique_ptr<Qor::Message> MakeMessage(const std::function<void(T&)>& fill)
{
    auto message = std::make_unique<T>();
    fill(*message);
    return message;
}

const char* const kHeldBoost = "Boost_Experience";

// Asked from the test body, after the systems are up. The cases are built before any test body
// runs, which is why the finished game carries -1 instead of a number.
int32_t ShippedHeroCount()
{
    return g_worldConst != nullptr ? g_worldConst->hero.hero.Count() : 0;
}
} // namespace

class QorAccountMessageTest : public testing::TestWithParam<AccountMessageCase>
{
};

TEST_P(QorAccountMessageTest, TheServicesWordChangesTheAccountAndSaysSo)
{
    const AccountMessageCase& c = GetParam();
    ScopedWorldSystems systems;
    // Put in the global place before the log-in, so that responses marked by the client are
    // counted on this object.
    QorRestClient rest{nullptr};
    ScopedGlobal<QorRestClient> restGlobal(g_qorRestClient, &rest);
    QorClientScene scene;
    Qor::LoginResponse login;
    login.statusCode = Qor::StatusCode::Ok;
    login.accountId = QorClientScene::kFakeSteamUserId;
    // The starting point for the cases: level 4, karma 2 and one boost. Level 5 and karma 3 are
    // therefore rises, karma 2 is none, and a change of -1 empties the goods.
    login.level.level = 4;
    login.karmaLevel = 2;
    Qor::Good& boost = login.goods.PushBack();
    boost.goodType = Qor::GoodType::Boost;
    boost.goodName.Append(kHeldBoost);
    boost.quantity = 1;
    scene.service.SetLoginResponse(login);
    ASSERT_TRUE(scene.LogIn());
    // The warning of the log-in is in force after the first frame.
    scene.client.Update();
    // Made after the log-in and its first frame, so their signals stay out of the compared list.
    RecordingQorSlot recorder;
    recorder.WatchSignals({QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived,
                           QorSignalType::TradeReceived, QorSignalType::GameResultsApplied,
                           QorSignalType::TwitchStreamRewardReceived, QorSignalType::AppealAccountWarningResponded});
    // Both counters are read as differences, because the log-in may already have moved them.
    const int32_t cacheVersion = scene.steam.GetSteam().GetAccountCacheVersion();
    const int32_t responsesBefore = rest.ResponseCount();

    std::unique_ptr<Qor::Message> message = c.make();
    ASSERT_TRUE(scene.service.Send(*message));
    ASSERT_TRUE(scene.PumpUntil([&] { return scene.HasLine(c.line); })) << c.line;
    // A warning comes into force in an account update, not when its message is handled, so one
    // more frame has to run before the signals are compared.
    scene.client.Update();

    EXPECT_EQ(recorder.Types(), c.signals);
    EXPECT_EQ(QorAccountGoodLines(scene.client.Account()), c.goods);
    // Every hero summary of the hero list too, after a finished game.
    const int32_t marked = c.markedResponses >= 0 ? c.markedResponses : 2 + ShippedHeroCount();
    EXPECT_EQ(rest.ResponseCount() - responsesBefore, marked);
    // Only a finished game moves the account cache version, and by exactly one.
    EXPECT_EQ(scene.steam.GetSteam().GetAccountCacheVersion() - cacheVersion,
              message->Id() == Qor::MessageId::GameFinishedChangesApplied ? 1 : 0);
    if (c.check)
        c.check(scene.client.Account());
    EXPECT_EQ(scene.Errors(), Strings());
    EXPECT_EQ(scene.Asserts(), Strings());
    scene.slots.DisconnectSlot(recorder);
}

namespace
{
// The goods as the log-in left them, for messages that change none.
const Strings kBoostOnly = {"Boost Boost_Experience x1"};
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Messages, QorAccountMessageTest,
    testing::Values(
        AccountMessageCase{"Warning",
                           [] {
                               return MakeMessage<Qor::AccountWarningNotify>([](Qor::AccountWarningNotify& m) {
                                   m.warning.level = 2;
                                   m.warning.gamesRemaining = 3;
                                   m.warning.warningReason = static_cast<Qor::WarningReason>(0);
                               });
                           },
                           {QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived},
                           kBoostOnly,
                           "Qor => AccountWarningNotify { WarningLevel:2 , GamesRemaining:3 , Reason:" +
                               std::string(ToString(static_cast<Qor::WarningReason>(0))) + " }",
                           0,
                           [](const QorAccount& account) { EXPECT_EQ(account.Warning().gamesRemaining, 3); }},
        AccountMessageCase{"KarmaRises",
                           [] {
                               return MakeMessage<Qor::AccountKarmaLevelNotify>([](Qor::AccountKarmaLevelNotify& m) {
                                   // One above the 2 of the log-in, so the rewards are pending for
                                   // display while the keys are already among the goods.
                                   m.newKarmaLevel = 3;
                                   m.accountGoodChanges.PushBack(
                                       QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", 2));
                               });
                           },
                           {QorSignalType::AccountChanged, QorSignalType::AccountChanged},
                           {"Boost Boost_Experience x1", "ChestKey ChestKey_Moorland x2"},
                           "Qor => AccountKarmaLevelNotify { NewKarmaLevel:3 }",
                           2,
                           [](const QorAccount& account) {
                               EXPECT_EQ(account.KarmaLevel(), 3);
                               EXPECT_TRUE(account.HasPendingKarmaRewards());
                           }},
        AccountMessageCase{"FriendRecruitedWithoutARise",
                           [] {
                               return MakeMessage<Qor::FriendRecruitmentCompleted>(
                                   [](Qor::FriendRecruitmentCompleted& m) {
                                       m.recruitedAccountId = 77;
                                       // Equal to the karma of the log-in: the good change is
                                       // applied, which uses up the one boost, but no karma
                                       // rewards become pending.
                                       m.karmaLevel = 2;
                                       m.goodChanges.PushBack(QorGoodChange(Qor::GoodType::Boost, kHeldBoost, -1));
                                   });
                           },
                           {QorSignalType::AccountChanged, QorSignalType::AccountChanged},
                           {},
                           "Qor => FriendRecruitmentCompleted { RecruitedAccountId:77 , NewKarmaLevel:2 }",
                           2,
                           [](const QorAccount& account) { EXPECT_FALSE(account.HasPendingKarmaRewards()); }},
        AccountMessageCase{"Trade",
                           [] {
                               return MakeMessage<Qor::TradeNotify>([](Qor::TradeNotify& m) {
                                   m.goodChange = QorGoodChange(Qor::GoodType::Boost, kHeldBoost, -1);
                               });
                           },
                           {QorSignalType::AccountChanged, QorSignalType::TradeReceived},
                           {},
                           "Qor => TradeNotify { GoodType:Boost , GoodName:Boost_Experience , QuantityDelta:-1 }",
                           0,
                           nullptr},
        AccountMessageCase{
            "StreamReward",
            [] {
                return MakeMessage<Qor::TwitchStreamRewardReceivedNotify>([](Qor::TwitchStreamRewardReceivedNotify& m) {
                    m.rewarderAccountId = 88;
                    m.goodChanges.PushBack(QorGoodChange(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 4));
                });
            },
            {QorSignalType::AccountChanged, QorSignalType::TwitchStreamRewardReceived},
            {"Boost Boost_Experience x1", "Ingredient Ingredient_HeatherTwig x4"},
            "Qor => OnTwitchStreamRewardReceivedNotify { RewarderAccountId:88 }",
            0,
            nullptr},
        AccountMessageCase{"Appeal",
                           [] {
                               // The answer to an appeal is only announced. There is no
                               // AccountChanged, and the goods stay as they were.
                               return MakeMessage<Qor::AppealAccountWarningResponse>(
                                   [](Qor::AppealAccountWarningResponse& m) { m.statusCode = Qor::StatusCode::Ok; });
                           },
                           {QorSignalType::AppealAccountWarningResponded},
                           kBoostOnly,
                           "Qor => OnAppealAccountWarningResponse { StatusCode:Ok }",
                           0,
                           nullptr},
        AccountMessageCase{
            "FinishedGame",
            [] {
                return MakeMessage<Qor::GameFinishedChangesApplied>([](Qor::GameFinishedChangesApplied& m) {
                    m.accountLevel.level = 5;
                    // Both lists change the goods, but only this one becomes the pending level
                    // rewards. That gives a count of 1, although two changes are applied.
                    m.playerLevelIncreasedGoodChanges.PushBack(
                        QorGoodChange(Qor::GoodType::ChestKey, "ChestKey_Moorland", 1));
                    m.gameRewardGoodChanges.PushBack(QorGoodChange(Qor::GoodType::Boost, kHeldBoost, -1));
                    m.accountBoosts.experienceGames = 6;
                    // Put in force by this message without an AccountWarningReceived signal,
                    // unlike the warning that comes by its own message.
                    m.accountWarning.gamesRemaining = 1;
                    m.newRewardPoints = 40;
                });
            },
            {QorSignalType::AccountChanged, QorSignalType::AccountChanged, QorSignalType::AccountChanged,
             QorSignalType::GameResultsApplied},
            {"ChestKey ChestKey_Moorland x1"},
            "Qor => GameFinishedChangesApplied.",
            -1,
            [](const QorAccount& account) {
                EXPECT_EQ(account.Level().level, 5);
                EXPECT_EQ(account.Boosts().experienceGames, 6);
                EXPECT_EQ(account.Warning().gamesRemaining, 1);
                EXPECT_EQ(account.RewardPoints(), 40);
                // Fatal, so the count below is not read when nothing is pending. It leaves only
                // this function, and the checks after it in the test still run.
                ASSERT_TRUE(account.HasPendingLevelRewards());
                EXPECT_EQ(account.PendingLevelRewards().Count(), 1);
            }}),
    [](const testing::TestParamInfo<AccountMessageCase>& info) { return info.param.label; });
