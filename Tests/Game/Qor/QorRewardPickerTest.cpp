/*
 * Pins down how QorRewardPicker chooses a reward from a table: a drop group by weight, then a
 * rarity by weight, then an item of that rarity, then a quantity. Small helpers build the tables,
 * and seeded random streams make the picks repeatable. Besides the reward, the tests check how
 * many random draws were used and which reports were raised, since a changed number of draws would
 * shift later results from the same stream.
 */
#include "Game/Qor/QorRewardPicker.h"

#include "Core/Math/RandomStream.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Item = GoodRewardsDef::DropGroupItem;
using Group = GoodRewardsDef::DropGroup;

constexpr int32_t kPickerSeed = 4242;

// With the default bounds of 1 and 1 the quantity is fixed, so a case can concentrate on which
// item is picked.
Item MakeItem(Qor::GoodType type, const char* name, int32_t rarity, int32_t minQuantity = 1, int32_t maxQuantity = 1)
{
    Item item;
    item.goodType = type;
    item.goodName = name;
    item.rarity = rarity;
    item.minQuantity = minQuantity;
    item.maxQuantity = maxQuantity;
    return item;
}

Group MakeGroup(const char* name, int32_t weight, const std::vector<Item>& items)
{
    Group group;
    group.name = name;
    group.dropWeight = weight;
    for (const Item& item : items)
        group.item.PushBack(item);
    return group;
}

// The chest group name must match one of the groups if a case forbids chests, or the picker
// reports that it found none. Where chests are allowed, a table without such a group raises no
// report.
GoodRewardsDef MakeTable(const std::vector<Group>& groups,
                         const std::vector<std::pair<int32_t, int32_t>>& rarityWeights,
                         const char* chestGroupName = "Chests")
{
    GoodRewardsDef table;
    table.chestDropGroupName = chestGroupName;
    for (const Group& group : groups)
        table.dropGroup.PushBack(group);
    for (const auto& [rarity, weight] : rarityWeights)
    {
        // PushBack without an argument adds an entry and returns a reference to it, which is
        // filled in place.
        GoodRewardsDef::RarityDropWeight& entry = table.rarityDropWeight.PushBack();
        entry.rarity = rarity;
        entry.dropWeight = weight;
    }
    return table;
}

// Whether stream has advanced by exactly draws from a fresh stream of kPickerSeed.
::testing::AssertionResult DrewExactly(const RandomStream& stream, int32_t draws)
{
    RandomStream counted;
    counted.SetSeed(kPickerSeed);
    for (int32_t i = 0; i < draws; ++i)
        counted.NextFloat();
    int32_t expected = 0;
    int32_t actual = 0;
    counted.GetChecksum(expected);
    stream.GetChecksum(actual);
    if (expected == actual && counted.GetIy() == stream.GetIy())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the stream did not advance by " << draws << " draws";
}

const Item kChest = MakeItem(Qor::GoodType::Chest, "Chest_Moorland", 2);
const Item kJunk = MakeItem(Qor::GoodType::Ingredient, "Ingredient_HeatherTwig", 0);
const Item kPage1 = MakeItem(Qor::GoodType::LorePage, "LorePage_Highmoor_1", 2);
const Item kPage2 = MakeItem(Qor::GoodType::LorePage, "LorePage_Highmoor_2", 2);
// Rarity 3 gets no weight in the tables below, which makes this the item for the missing weight
// cases.
const Item kRarePage = MakeItem(Qor::GoodType::LorePage, "LorePage_Highmoor_3", 3);

TEST(QorRewardPickerTest, EachPickDrawsOnlyWhereThereIsAChoiceAndEndsInTheInvalidRewardWhenNothingIsLeft)
{
    struct Case
    {
        const char* name;
        GoodRewardsDef table;
        bool canBeRewardedChest;
        bool canBeRewardedJunk;
        // Empty for the invalid reward.
        std::string goodName;
        // Selects the checks below: 0 expects the invalid reward, while 1 with an empty goodName
        // accepts either of the two pages.
        int32_t quantity;
        // A choice with a total of 1, or with a single item, takes no draw, but the quantity takes
        // one even when its bounds are equal. With group and rarity weights of 5 that makes 1 + 1
        // + 0 + 1 = 3.
        int32_t draws;
        // In the order raised. A failed step does not stop the picker, so one cause can trip
        // several asserts: with no group to pick, the index is -1 and then the group is null.
        Strings asserts;
        Strings errors;
    };
    // In the first case the chest group is left out and Pages weighs 0, so nothing is eligible. A
    // rarity without a weight is reported but can't be drawn, which leaves kPage1 as the single
    // choice beside kRarePage.
    const Case cases[] = {
        {"only the chest group can drop and chests are not allowed",
         MakeTable({MakeGroup("Chests", 3, {kChest}), MakeGroup("Pages", 0, {kPage1})}, {{2, 1}}),
         false,
         true,
         "",
         0,
         0,
         {"false", "pickedDropGroupIndex != -1", "dropGroup != NULL"},
         {}},
        {"only junk and junk is not allowed",
         MakeTable({MakeGroup("Junk", 1, {kJunk})}, {{0, 4}}),
         true,
         false,
         "",
         0,
         0,
         {"potentialRarities.Count() > 0", "false", "sortedRarities.IsIndexValid(rarityIndex)",
          "potentialDropGroupItems.Count() > 0"},
         {}},
        {"totals of 1 and a single item draw only the equal quantity bounds",
         MakeTable({MakeGroup("Pages", 1, {MakeItem(Qor::GoodType::LorePage, "LorePage_Highmoor_1", 2, 4, 4)})},
                   {{2, 1}}),
         true,
         true,
         "LorePage_Highmoor_1",
         4,
         1,
         {},
         {}},
        {"a single weight of 5 still draws",
         MakeTable({MakeGroup("Pages", 5, {kPage1})}, {{2, 5}}),
         true,
         true,
         "LorePage_Highmoor_1",
         1,
         3,
         {},
         {}},
        {"a rarity without a weight is never drawn beside one with a weight",
         MakeTable({MakeGroup("Pages", 1, {kRarePage, kPage1})}, {{2, 1}}),
         true,
         true,
         "LorePage_Highmoor_1",
         1,
         1,
         {},
         {"No RarityDropWeight found for Rarity : 3"}},
        {"a rarity without a weight alone gives nothing",
         MakeTable({MakeGroup("Pages", 1, {kRarePage})}, {{2, 1}}),
         true,
         true,
         "",
         0,
         0,
         {"false", "sortedRarities.IsIndexValid(rarityIndex)", "potentialDropGroupItems.Count() > 0"},
         {"No RarityDropWeight found for Rarity : 3"}},
        {"only the first group of the chest name is left out",
         MakeTable({MakeGroup("Chests", 1, {kChest}), MakeGroup("Chests", 1, {kPage1})}, {{2, 1}}),
         false,
         true,
         "LorePage_Highmoor_1",
         1,
         1,
         {},
         {}},
        {"without a chest group nothing is left out",
         MakeTable({MakeGroup("Chests", 1, {kChest})}, {{2, 1}}, "Missing"),
         false,
         true,
         "Chest_Moorland",
         1,
         1,
         {},
         {"No DropGroup found with ChestDropGroupName : Missing"}},
        {"two items of the rarity take a draw",
         MakeTable({MakeGroup("Pages", 1, {kPage1, kPage2})}, {{2, 1}}),
         true,
         true,
         "",
         1,
         2,
         {},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A fresh stream for each case, because DrewExactly counts from the start of kPickerSeed.
        RandomStream stream;
        stream.SetSeed(kPickerSeed);
        OutputCapture capture;
        const PlayerGameReward reward =
            QorRewardPicker::PickReward(each.table, stream, each.canBeRewardedChest, each.canBeRewardedJunk);
        EXPECT_TRUE(DrewExactly(stream, each.draws));
        EXPECT_EQ(each.asserts, capture.Asserts());
        EXPECT_EQ(each.errors, capture.Errors());
        if (each.quantity == 0)
        {
            EXPECT_FALSE(reward.IsValid());
            EXPECT_EQ(-1, reward.goodType);
            EXPECT_EQ(0, reward.quantity);
            continue;
        }
        EXPECT_EQ(each.quantity, reward.quantity);
        if (each.goodName.empty())
        {
            // Either of the two.
            EXPECT_TRUE(reward.IsValid());
            // Finding the prefix at position 0 is a test that the name starts with it.
            EXPECT_EQ(std::string(reward.goodName.GetBuffer()).rfind("LorePage_Highmoor_", 0), 0u);
            continue;
        }
        EXPECT_EQ(each.goodName, reward.goodName.GetBuffer());
        // Used for its type alone. The names expected here are those of kChest and kPage1, so
        // these two items cover all the cases that get this far.
        const Item& expected = each.goodName == kChest.goodName.GetBuffer() ? kChest : kPage1;
        EXPECT_EQ(static_cast<int32_t>(expected.goodType), reward.goodType);
    }
}

TEST(QorRewardPickerTest, TwoItemsOfTheRarityAreDrawnAboutEquallyAndTheSameSeedPicksTheSame)
{
    const GoodRewardsDef table = MakeTable({MakeGroup("Pages", 1, {kPage1, kPage2})}, {{2, 1}});
    int32_t firstCount = 0;
    constexpr int32_t kSeeds = 400;
    for (int32_t seed = 1; seed <= kSeeds; ++seed)
    {
        RandomStream stream;
        stream.SetSeed(seed);
        // A second stream with the same seed, because the first has already advanced after its
        // pick and would give a different draw.
        RandomStream again;
        again.SetSeed(seed);
        const PlayerGameReward reward = QorRewardPicker::PickReward(table, stream, true, true);
        EXPECT_STREQ(reward.goodName.GetBuffer(),
                     QorRewardPicker::PickReward(table, again, true, true).goodName.GetBuffer());
        if (std::string(reward.goodName.GetBuffer()) == kPage1.goodName.GetBuffer())
            ++firstCount;
    }
    // Between 160 and 240 of the 400 picks, around an even split of 200. The multiplication comes
    // first, as 2 / 5 alone would be 0 in integers. The seeds are fixed, so the count is the same
    // on each run.
    EXPECT_GT(firstCount, kSeeds * 2 / 5);
    EXPECT_LT(firstCount, kSeeds * 3 / 5);
}

TEST(QorRewardPickerTest, AWeightedIndexFollowsTheRunningSumOfTheEligibleWeights)
{
    struct Case
    {
        std::vector<int32_t> weights;
        // -1 leaves nothing out.
        int32_t excludedIndex;
        // What a target drawn as the stream's next value times the total picks.
        int32_t expected;
    };
    // Weights {0, 3, -2, 1} with nothing left out: a total of 4, the target's entry is index 1
    // for targets 0 to 2 and index 3 for target 3.
    RandomStream probe;
    probe.SetSeed(kPickerSeed);
    // Foretells the target of the first case by making the same first draw from the same seed.
    const int32_t target = probe.IntInRange(0, 3);
    // Weights of 0 and below are not eligible. Leaving out index 1 leaves a total of 1 at index 3,
    // and leaving out index 3 leaves a total of 3 at index 1, so these two answers don't depend on
    // the draw.
    const Case cases[] = {
        {{0, 3, -2, 1}, -1, target < 3 ? 1 : 3},
        {{0, 3, -2, 1}, 1, 3},
        {{0, 3, -2, 1}, 3, 1},
    };
    for (const Case& each : cases)
    {
        QorRewardPicker::Weights weights;
        for (int32_t weight : each.weights)
            weights.PushBack(weight);
        // Has to be untouched when the pick starts, or its draw would no longer match the probe's.
        RandomStream stream;
        stream.SetSeed(kPickerSeed);
        OutputCapture capture;
        EXPECT_EQ(each.expected, QorRewardPicker::PickWeightedIndex(weights, stream, each.excludedIndex))
            << each.excludedIndex;
        EXPECT_TRUE(capture.Asserts().empty());
    }
}
}
