/*
 * Checks what the simulated use of a good writes to a change list, against a small library built
 * in code. The tests call SimulateUseGood with a name and an action, and Changes turns the result
 * into plain Granted values that can be compared and printed. Draws are checked with a second
 * stream of the same seed: when both give the same next number, they have advanced equally far.
 * The failing cases use names that exist under another type, so the name alone must not be enough
 * to find a good.
 */
#include "Core/Math/RandomStream.h"
#include "Game/World/Goods/GoodLibrary.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct Granted
{
    Qor::GoodType goodType;
    // A std::string, so the defaulted comparison compares the text and not a pointer.
    std::string goodName;
    int32_t quantity;

    bool operator==(const Granted&) const = default;
};

// Found by gtest through the namespace of Granted, so a failed comparison prints readable values.
void PrintTo(const Granted& granted, std::ostream* out)
{
    *out << ToString(granted.goodType) << " " << granted.goodName << " x" << granted.quantity;
}

std::vector<Granted> Changes(const DynamicVector<GoodBundleItem>& changes)
{
    std::vector<Granted> granted;
    for (const GoodBundleItem& change : changes)
        granted.push_back({change.goodType, static_cast<const char*>(change.goodName), change.quantity});
    return granted;
}

// The reference points into the library's list. Callers finish with it before they add the next
// good, as a growing list may move its elements.
GoodDef& AddGood(GoodLibrary& library, Qor::GoodType goodType, const char* goodName)
{
    GoodDef& good = library.good.PushBack();
    good.goodType = goodType;
    good.goodName = goodName;
    return good;
}

// Serves chest and bundle entries alike. Their quantity fields differ, so the caller sets those
// afterwards.
template <typename Entry>
void AddEntry(DynamicVector<Entry>& entries, Qor::GoodType goodType, const char* goodName)
{
    Entry& entry = entries.PushBack();
    entry.goodType = goodType;
    entry.goodName = goodName;
}

// A recipe of each kind, a chest of one entry and one of three, a bundle of three and a boost.
GoodLibrary MakeLibrary()
{
    GoodLibrary library;
    AddGood(library, Qor::GoodType::HeroGearRecipe, "HeroGearRecipe_Hook").recipe.productName = "HeroGear_Hook";
    AddGood(library, Qor::GoodType::HeroSkinRecipe, "HeroSkinRecipe_Frost").recipe.productName = "HeroSkin_Frost";
    // A gear good of the recipe's name: crafting looks for the recipe, not any good of that name.
    AddGood(library, Qor::GoodType::HeroGear, "HeroGearRecipe_Skin");

    GoodChest& single = AddGood(library, Qor::GoodType::Chest, "Chest_Single").chest;
    AddEntry(single.item, Qor::GoodType::Ingredient, "Ingredient_Twig");
    // The bounds differ on purpose: a result of 2 shows that the lower one is taken, without a
    // draw.
    single.item[0].minQuantity = 2;
    single.item[0].maxQuantity = 5;

    GoodChest& triple = AddGood(library, Qor::GoodType::Chest, "Chest_Triple").chest;
    for (const char* name : {"LorePage_1", "LorePage_2", "LorePage_3"})
        AddEntry(triple.item, Qor::GoodType::LorePage, name);
    // Equal bounds tie the quantity to the entry: LorePage_1 gives 1, LorePage_2 gives 2 and
    // LorePage_3 gives 3.
    for (int32_t i = 0; i < triple.item.Count(); ++i)
        triple.item[i].minQuantity = triple.item[i].maxQuantity = i + 1;

    GoodBundle& bundle = AddGood(library, Qor::GoodType::Bundle, "Bundle_Starter").bundle;
    AddEntry(bundle.item, Qor::GoodType::HeroKitSlot, "HeroKitSlot");
    AddEntry(bundle.item, Qor::GoodType::Boost, "Boost_Games");
    AddEntry(bundle.item, Qor::GoodType::ChestKey, "ChestKey_Moor");
    // Quantities 3, 2 and 1 in entry order, so swapped entries or a quantity fixed at 1 would
    // show.
    for (int32_t i = 0; i < bundle.item.Count(); ++i)
        bundle.item[i].quantity = 3 - i;

    AddGood(library, Qor::GoodType::Boost, "Boost_Games");
    return library;
}
}

TEST(GoodLibrarySimulateUseGoodTest, EachActionGrantsWhatTheGoodHolds)
{
    const GoodLibrary library = MakeLibrary();
    struct Case
    {
        const char* goodName;
        Qor::UseGoodAction action;
        std::vector<Granted> granted;
    };
    // LoreBook_Any is not in the library, yet the capture must stay clean: that action grants
    // nothing and reports no unknown name.
    const Case cases[] = {
        {"HeroGearRecipe_Hook", Qor::UseGoodAction::CraftGear, {{Qor::GoodType::HeroGear, "HeroGear_Hook", 1}}},
        {"HeroSkinRecipe_Frost", Qor::UseGoodAction::CraftSkin, {{Qor::GoodType::HeroSkin, "HeroSkin_Frost", 1}}},
        // The lower bound of the entry's quantity range.
        {"Chest_Single", Qor::UseGoodAction::UnlockChest, {{Qor::GoodType::Ingredient, "Ingredient_Twig", 2}}},
        {"Bundle_Starter",
         Qor::UseGoodAction::OpenBundle,
         {{Qor::GoodType::HeroKitSlot, "HeroKitSlot", 3},
          {Qor::GoodType::Boost, "Boost_Games", 2},
          {Qor::GoodType::ChestKey, "ChestKey_Moor", 1}}},
        {"Boost_Games", Qor::UseGoodAction::ActivateBoost, {}},
        {"LoreBook_Any", Qor::UseGoodAction::CreateLoreBook, {}},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.action)) + " " + c.goodName);
        RandomStream stream;
        stream.SetSeed(11);
        DynamicVector<GoodBundleItem> changes;
        // An old entry that must be gone afterwards. The boost and lore book cases expect an empty
        // list, so the call has to clear it even when it grants nothing.
        AddEntry(changes, Qor::GoodType::Hero, "left over");
        library.SimulateUseGood(c.goodName, c.action, stream, changes);
        EXPECT_EQ(c.granted, Changes(changes));
        // Nothing here draws from the stream: a one-entry chest takes its only entry.
        RandomStream untouched;
        untouched.SetSeed(11);
        EXPECT_EQ(untouched.IntInRange(0, 1000), stream.IntInRange(0, 1000));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(GoodLibrarySimulateUseGoodTest, AChestOfSeveralEntriesDrawsOneFromTheStream)
{
    const GoodLibrary library = MakeLibrary();
    OutputCapture capture;
    std::vector<int32_t> seen(3, 0);
    for (int32_t seed = 1; seed <= 24; ++seed)
    {
        SCOPED_TRACE(seed);
        RandomStream stream;
        stream.SetSeed(seed);
        RandomStream expected;
        expected.SetSeed(seed);
        // Predicts the draw with the same seed and the same inclusive range, 0 to 2 for three
        // entries.
        const int32_t index = expected.IntInRange(0, 2);
        DynamicVector<GoodBundleItem> changes;
        library.SimulateUseGood("Chest_Triple", Qor::UseGoodAction::UnlockChest, stream, changes);
        // An index of 1 stands for LorePage_2 with quantity 2.
        const std::string name = "LorePage_" + std::to_string(index + 1);
        EXPECT_EQ(std::vector<Granted>({{Qor::GoodType::LorePage, name, index + 1}}), Changes(changes));
        // Exactly one draw was taken.
        EXPECT_EQ(expected.IntInRange(0, 1000), stream.IntInRange(0, 1000));
        ++seen[index];
    }
    EXPECT_TRUE(capture.IsClean());
    // Over the 24 seeds each of the three entries must come up at least once, which a draw that
    // misses either end of the range would fail.
    for (const int32_t count : seen)
        EXPECT_GT(count, 0) << "every entry can be drawn";
}

TEST(GoodLibrarySimulateUseGoodTest, AMissingRecipeChestOrBundleGrantsNothing)
{
    const GoodLibrary library = MakeLibrary();
    // Each name is in the library, but under a type the action does not take: the first is a gear
    // good, the second a gear recipe used as a skin recipe, and the last two swap chest and
    // bundle.
    const std::pair<const char*, Qor::UseGoodAction> cases[] = {
        {"HeroGearRecipe_Skin", Qor::UseGoodAction::CraftGear},
        {"HeroGearRecipe_Hook", Qor::UseGoodAction::CraftSkin},
        {"Bundle_Starter", Qor::UseGoodAction::UnlockChest},
        {"Chest_Single", Qor::UseGoodAction::OpenBundle},
    };
    for (const auto& [goodName, action] : cases)
    {
        SCOPED_TRACE(std::string(ToString(action)) + " " + goodName);
        // Created anew for each case, so one assert and one error are counted per call.
        OutputCapture capture;
        // Left unseeded, as these cases look at no drawn value.
        RandomStream stream;
        DynamicVector<GoodBundleItem> changes;
        library.SimulateUseGood(goodName, action, stream, changes);
        EXPECT_EQ(0, changes.Count());
        EXPECT_EQ(Strings{"goodDef != NULL"}, capture.Asserts());
        EXPECT_EQ(1u, capture.Errors().size());
    }
}
