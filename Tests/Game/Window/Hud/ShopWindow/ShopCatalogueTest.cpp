// The shop's catalogue on the shipped map's match with test items beside the shipped ones: which
// items a search text, a trait and the debug switch let through, from which list in the HUD and
// the front end, the order on every key with its ties and its reversal, an item listed twice, a
// search in another language's letters, a name of no definition, a script type outside the table
// and a world whose state is not valid.
#include "Game/Window/Hud/ShopWindow/ShopCatalogue.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldGameMode.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemDefText.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A row of the one table that feeds both the definition text and the string table, so an item's
// definition and its shown name come from the same place.
struct CatalogueItem
{
    const char* name;
    const char* text;
    float price;
    const char* tier;
    std::vector<std::pair<std::string, float>> traits;
    // The default lets a row stop after its traits; S_Reward is the one row that gives another
    // type.
    const char* itemType = "Inventory";
};

// Four of cost 100 tie on AttackPower 10; two of them share a name but for its case; the cheaper
// club carries more attack power; the wand and the orb tie on cost, not on tier.
const std::vector<CatalogueItem> kItems = {
    {"S_Sword", "Iron Sword", 100.0f, "Common", {{"AttackPower", 10.0f}}},
    {"S_Blade", "Blade", 100.0f, "Superior", {{"AttackPower", 10.0f}}},
    {"S_Axe", "Axe", 100.0f, "Common", {{"AttackPower", 10.0f}}},
    {"S_Twin", "axe", 100.0f, "Common", {{"AttackPower", 10.0f}}},
    {"S_Club", "Club", 60.0f, "Common", {{"AttackPower", 20.0f}}},
    {"S_Wand", "Épée de fer", 50.0f, "Common", {{"SpecialPower", 5.0f}}},
    {"S_Orb", "Orbe", 50.0f, "Epic", {{"SpecialPower", 5.0f}}},
    {"S_Ring", "Debug Ring", 10.0f, "Common", {{"Debug", 1.0f}}},
    {"S_Reward", "Reward", 5.0f, "Common", {}, "QuestReward"},
};

// Runs as an argument of the base class's constructor, before the fixture has members, so it reads
// only the constant table above.
std::string CatalogueItemsText()
{
    std::vector<ItemDefText> items;
    for (const CatalogueItem& source : kItems)
    {
        ItemDefText item;
        item.name = source.name;
        item.itemType = source.itemType;
        item.price = source.price;
        item.tier = source.tier;
        item.shopSortTraits = source.traits;
        // Set on each item whatever its type, so the loop needs no branch for the quest reward.
        item.questRewardLifetime = 30.0f;
        items.push_back(item);
    }
    return EntityFileText(items);
}

class ShopCatalogueTest : public FenUnitWorld
{
protected:
    // The base class first builds the world from the test definitions. The body then loads the
    // world constants, which the silent words and ScriptList both read through g_worldConst, so
    // that call has to stay first.
    ShopCatalogueTest()
        : FenUnitWorld(CatalogueItemsText())
    {
        LoadShippedWorldConst(systems);
        std::vector<std::pair<std::string, std::string>> texts;
        // The text id is the definition's name with "_Name" after it: S_Sword's name is looked up
        // as S_Sword_Name and gives "Iron Sword".
        for (const CatalogueItem& item : kItems)
            texts.emplace_back(std::string(item.name) + "_Name", item.text);
        // The search words of traits and their groups say nothing here, so that only names match.
        const ItemConstData& constants = g_worldConst->item;
        // The three calls cover the words of trait groups, of traits and of search traits. A list
        // left out here would keep its words out of the table that is loaded below.
        AddSilentWords(texts, &constants.itemTraitGroupStrings[0], kItemTraitGroupCount);
        AddSilentWords(texts, &constants.itemTraitStrings[0], kItemTraitCount);
        AddSilentWords(texts, &constants.itemSearchTraitStrings[0], kItemSearchTraitCount);
        strings.LoadTable(texts);
        // S_Axe stands in the list twice on purpose, and S_Ring and S_Reward are in it so that
        // their absence from a result comes from the catalogue's filters and not from the list.
        SetList(ScriptList(),
                {"S_Sword", "S_Blade", "S_Axe", "S_Twin", "S_Club", "S_Wand", "S_Orb", "S_Ring", "S_Reward", "S_Axe"});
    }

    // Appends an entry for each word of the first count lists, so lists must point at no fewer
    // than count elements.
    static void AddSilentWords(std::vector<std::pair<std::string, std::string>>& texts, const StringIdList* lists,
                               int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            for (const StringId& word : lists[i].stringIds)
                texts.emplace_back(word.GetId(), "");
        }
    }
    // Replaces the whole list and sets the ids by name alone. A name without a definition passes
    // here without a check, and its error shows up only when the catalogue collects the list.
    static void SetList(EntityDefIdList& list, const std::vector<const char*>& names)
    {
        list.ids.Clear();
        for (const char* name : names)
        {
            EntityDefId id;
            id.SetName(name);
            list.ids.PushBack(id);
        }
    }
    // The loaded game mode's script type is the index into the table, with no range check here, so
    // call it only while that type is a valid one. The reference points into g_worldConst itself:
    // what SetList writes is what the catalogue reads.
    EntityDefIdList& ScriptList()
    {
        const int32_t scriptType = static_cast<int32_t>(world.GetLoadedGameMode()->scriptType);
        return g_worldConst->item.scriptItems[scriptType].normalEntities;
    }

    // Collects into a new vector and keeps the order, so a test compares filter and sort at once
    // as a list of names. On the way it checks that each entry's index agrees with the definition
    // of the entry's item.
    std::vector<std::string> Listed(ShopWindowContext context, const World* from)
    {
        DynamicVector<ShopCatalogueEntry> entries;
        catalogue.Collect(context, from, entries);
        std::vector<std::string> names;
        for (const ShopCatalogueEntry& entry : entries)
        {
            EXPECT_EQ(entry.defIndex, entry.item->Def()->entityDefId.ResolvedIndex(false));
            names.push_back(entry.item->Def()->entityDefId.GetName());
        }
        return names;
    }
    std::vector<std::string> Listed() { return Listed(ShopWindowContext::Hud, &world); }

    ScopedStringSystem strings;
    ShopCatalogue catalogue;
};
} // namespace

TEST_F(ShopCatalogueTest, FiltersAndOrdersAsTheSearchTheTraitTheSortToggleAndTheDebugSwitchSay)
{
    // A case changes a fresh catalogue, the world, or neither. The world is passed as well because
    // the debug switch lives in its debug state and not in the catalogue.
    struct Case
    {
        const char* what;
        std::function<void(ShopCatalogue&, World&)> set;
        std::vector<std::string> listed;
    };
    // The first case traced: the wand and the orb cost 50 and Common comes before Epic; the club
    // costs 60; of the four at 100 the Common ones go by name, "Axe", "axe", "Iron Sword", and the
    // Superior blade is last. "Axe" and "axe" are equal but for case, so the definition puts S_Axe
    // before S_Twin. With the trait AttackPower, value 10 comes before 20, which puts the cheapest
    // item, the club, last. The search for "d" ignores tier, so the blade precedes the sword by
    // name.
    const Case cases[] = {
        {"everything, by cost, tier, name and definition; the item listed twice twice",
         [](ShopCatalogue&, World&) {},
         {"S_Wand", "S_Orb", "S_Club", "S_Axe", "S_Axe", "S_Twin", "S_Sword", "S_Blade"}},
        {"the same reversed, ties too",
         [](ShopCatalogue& c, World&) { c.ToggleSortOrder(); },
         {"S_Blade", "S_Sword", "S_Twin", "S_Axe", "S_Axe", "S_Club", "S_Orb", "S_Wand"}},
        {"a trait: only its items, by its value first",
         [](ShopCatalogue& c, World&) { c.SelectTrait(static_cast<int32_t>(ItemTrait::AttackPower)); },
         {"S_Axe", "S_Axe", "S_Twin", "S_Sword", "S_Blade", "S_Club"}},
        {"a search: by cost and name only, no tier",
         [](ShopCatalogue& c, World&) { c.SetSearchText("d"); },
         {"S_Wand", "S_Blade", "S_Sword"}},
        {"a search typed after a trait ends the trait filter",
         [](ShopCatalogue& c, World&) {
             // No item has both SpecialPower and "axe" in its name, so a trait filter that
             // survived the search would leave this list empty. The capitals also show that case
             // does not matter.
             c.SelectTrait(static_cast<int32_t>(ItemTrait::SpecialPower));
             c.SetSearchText("AXE");
         },
         {"S_Axe", "S_Axe", "S_Twin"}},
        {"a trait pressed after a search empties the search",
         [](ShopCatalogue& c, World&) {
             // The blade has no SpecialPower, so the wand and the orb can appear only if the
             // search was dropped.
             c.SetSearchText("Blade");
             c.SelectTrait(static_cast<int32_t>(ItemTrait::SpecialPower));
         },
         {"S_Wand", "S_Orb"}},
        {"another language's letters as typed", [](ShopCatalogue& c, World&) { c.SetSearchText("Épée"); }, {"S_Wand"}},
        {"debug items while the debug state includes them, their trait too",
         [](ShopCatalogue&, World& w) { w.GetDebugWorldState().includeDebugShopItems = true; },
         {"S_Ring", "S_Wand", "S_Orb", "S_Club", "S_Axe", "S_Axe", "S_Twin", "S_Sword", "S_Blade"}},
        {"the debug trait without the switch",
         [](ShopCatalogue& c, World&) { c.SelectTrait(static_cast<int32_t>(ItemTrait::Debug)); },
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        OutputCapture capture;
        // Search text, trait and sort order all live in the catalogue and would otherwise carry
        // over from the case before.
        catalogue = ShopCatalogue();
        // The world is shared by all cases. Without this the debug switch set by the last case but
        // one would still be on for the last, which expects an empty list.
        world.GetDebugWorldState().includeDebugShopItems = false;
        c.set(catalogue, world);
        EXPECT_EQ(Listed(), c.listed);
        // A case must also run without a report, so a right list that came with an error still
        // fails.
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    }
}

TEST_F(ShopCatalogueTest, TheSearchTextIsKeptAsTypedAndResetKeepsOnlyTheSortOrder)
{
    catalogue.SetSearchText("Épée");
    EXPECT_STREQ(catalogue.SearchText(), "Épée") << "never lower-cased";
    // No test item carries this trait; only the effect of selecting one on the search text
    // matters.
    catalogue.SelectTrait(static_cast<int32_t>(ItemTrait::Tenacity));
    EXPECT_STREQ(catalogue.SearchText(), "");
    // Toggled before the reset, since the default order could not show whether Reset keeps the
    // choice.
    catalogue.ToggleSortOrder();
    catalogue.Reset();
    EXPECT_EQ(catalogue.SelectedTrait(), -1);
    EXPECT_TRUE(catalogue.IsSortReversed());
    // With the search and the trait gone, the sort context is back to using trait and tier, with
    // -1 for no trait, and still carries the reversal.
    const ShopItemSortContext context = catalogue.SortContext();
    EXPECT_TRUE(context.useTraitAndTier && context.reversed && context.trait == -1);
}

TEST_F(ShopCatalogueTest, TheFrontEndListsTheSkirmishItemsOfTheFrontEndListWithoutDebugItems)
{
    OutputCapture capture;
    // Fills the front end's own table at the Skirmish entry and leaves the fixture's script list
    // alone, so the result shows which of the two was read.
    SetList(g_worldConst->item.frontEndItems[static_cast<int32_t>(WorldScriptType::Skirmish)].normalEntities,
            {"S_Ring", "S_Club", "S_Wand"});
    // There is no world in the front end, hence the null. The ring is left out as a debug item,
    // and the wand at 50 comes before the club at 60, the reverse of the list.
    EXPECT_EQ(Listed(ShopWindowContext::FrontEnd, nullptr), (std::vector<std::string>{"S_Wand", "S_Club"}));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopCatalogueTest, ANameOfNoDefinitionIsReportedAndLeftOut)
{
    // The unknown name stands between two good ones, so the test also shows that collecting goes
    // on after it.
    SetList(ScriptList(), {"S_Club", "S_Missing", "S_Orb"});
    OutputCapture capture;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"S_Orb", "S_Club"}));
    // An ASSERT, because the next line reads the first error and must not run on an empty list.
    ASSERT_EQ(capture.Errors().size(), 1u) << testing::PrintToString(capture.Reports());
    EXPECT_NE(capture.Errors()[0].find("EntityDefId not found: S_Missing"), std::string::npos);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(ShopCatalogueTest, WithoutAValidWorldStateOrWithAScriptTypeOutsideTheTableTheHudListsNothing)
{
    {
        // Both refusals are silent: neither a world that is not started nor a null one may leave a
        // report.
        OutputCapture capture;
        EXPECT_TRUE(Listed(ShopWindowContext::Hud, &other).empty()) << "a world not started";
        EXPECT_TRUE(Listed(ShopWindowContext::Hud, nullptr).empty());
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    }
    // The game mode is handed out as const, so the cast is what lets the test change the loaded
    // one in place.
    WorldGameMode& mode = const_cast<WorldGameMode&>(*world.GetLoadedGameMode());
    const WorldScriptType scriptType = mode.scriptType;
    mode.scriptType = WorldScriptType::Invalid;
    OutputCapture capture;
    EXPECT_TRUE(Listed().empty());
    // Exactly one failed range check is expected: the bad type is caught at the table's index, and
    // the list stays empty.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"IsIndexValid(i)"});
    // The loaded game mode itself was changed, so its type is put back before the fixture tears
    // the world down. The checks above are EXPECTs, which go on after a failure and so reach this
    // line.
    mode.scriptType = scriptType;
}
