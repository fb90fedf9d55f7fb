// The item card by the texts it queues: prices for a player with and without a prerequisite owned
// and without a player, a shop proxy's raw ratios against a hero's computed ones, the glyph chain
// without the glyph's own upgrade text, the disabled-glyph tag, stack limits, a quest item, and
// lore a card may not show.
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"

#include "Core/Type/Float.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemModifier.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/InfoCardTestBed.h"
#include "Support/ItemDefText.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The order is an index: CardItemsText gives items[i] the name kItemNames[i], so T_Relic is
// items[7] and T_Glyph1 is items[8]. A name inserted in the middle would move the settings of
// every item after it.
const char* const kItemNames[] = {"T_A",    "T_B",     "T_C",      "T_Target", "T_Sword",  "T_Potion",
                                  "T_None", "T_Relic", "T_Glyph1", "T_Glyph2", "T_Glyph3", "T_Boots"};

// The recipe T_Target (500) of T_A (300) and T_B (200), T_B of T_C (100); T_Sword (20) adds 7
// attack power; T_Potion a consumable stackable; T_None owns at most 0, T_Relic is a quest item
// dropped as at most 3; the glyphs T_Glyph1 and T_Glyph2 upgrade into T_Glyph3.
std::string CardItemsText()
{
    // The size has to equal the number of names above: a larger one would read past the end of
    // kItemNames, a smaller one would put items[11] below out of range.
    std::vector<ItemDefText> items(12);
    for (size_t i = 0; i < items.size(); ++i)
        items[i].name = kItemNames[i];
    items[0].price = 300.0f;
    // Recipe links are written from both ends: T_A names T_Target as a future item and T_Target
    // names T_A as a prerequisite. A change to the recipe has to touch both.
    items[0].futureItems = {"T_Target"};
    items[1].price = 200.0f;
    items[1].prerequisites = {"T_C"};
    items[1].futureItems = {"T_Target"};
    items[2].price = 100.0f;
    items[2].futureItems = {"T_B"};
    items[3].price = 500.0f;
    items[3].prerequisites = {"T_A", "T_B"};
    items[4].price = 20.0f;
    items[4].modifiers = {{"AttackPowerAdditive", 7.0f}};
    items[5].price = 40.0f;
    items[5].isConsumable = true;
    items[5].isStackable = true;
    items[6].price = 10.0f;
    // The card must not turn this 0 into a "Stack limit" row; the T_None case in
    // StackLimitsTagsAndLore expects the price alone.
    items[6].maxOwnedCount = 0;
    items[7].itemType = "Quest";
    // The owned count of 1 differs from the drop-off count of 3 below, so the 3 expected on the
    // card shows which of them becomes the stack limit.
    items[7].maxOwnedCount = 1;
    items[7].dropOffLines = {"canBeDroppedOff true",
                             "canManuallyDrop true",
                             "unitToCreate \"Pickup_RelicShard\"",
                             "maxDropOffCount 3",
                             "addAbilityChargeDropOffThreshold -1",
                             "dropPercentageOnDeath 0.5",
                             "dropOffSoundId \"\"",
                             "pickUpSoundId \"\""};
    for (size_t i = 8; i < 11; ++i)
    {
        // The glyphs get no price, and their cards are expected without a price row even though
        // Shop asks for one.
        items[i].itemType = "Glyph";
        items[i].glyphType = "Mobility";
    }
    // The chain has two steps, T_Glyph1 into T_Glyph2 into T_Glyph3, so the last glyph's card has
    // more than one upgrade below it and their order can be checked.
    items[8].futureItems = {"T_Glyph2"};
    items[9].prerequisites = {"T_Glyph1"};
    items[9].futureItems = {"T_Glyph3"};
    items[10].prerequisites = {"T_Glyph2"};
    items[11].price = 50.0f;
    items[11].exclusivityTypes = {"Boots"};
    return EntityFileText(items);
}

class GameInfoCardItemRendererTest : public FenUnitWorld
{
protected:
    GameInfoCardItemRendererTest()
        : FenUnitWorld(CardItemsText())
    {
        LoadShippedWorldConst(systems);
        world.ReplaceScript(new FakeWorldScript);
        player = AddPlayer(2, 0);
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        {
            World::RandModifiableScope simulating(world);
            // The computed ratio of a worn item needs a hero to read attack power from, so the
            // fixture spawns one before any item is given.
            player->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
        }
        // The card's test bed points the data folder at its own, so it comes after the world.
        card.emplace();
        // LabelFormat wraps the row labels, so "Price" is queued as "Price:". "Unique: {0}" takes
        // the exclusivity tag, which makes "Unique: boots" for T_Boots.
        std::vector<std::pair<std::string, std::string>> table = {
            {"LabelFormat", "{0}:"},    {"Price", "Price"},           {"Sell", "Sells for"},
            {"Stack", "Stack limit"},   {"GlyphType", "Type"},        {"Mobility", "Mobility"},
            {"Disabled", "Disabled"},   {"Consumable", "Consumable"}, {"Stackable", "Stackable"},
            {"Drop", "Can be dropped"}, {"Unique", "Unique: {0}"},    {"Boots", "boots"},
            {"Up1", "From the first"},  {"Up2", "From the second"},   {"Up3", "From the third"},
            {"Attack", "Attack"},       {"RawSep", " of "},           {"AttackPower", "attack power"},
            {"Lore", "Forged long ago"}};
        // Each name text equals its own key, so the first text of a card tells which item was
        // drawn.
        for (const char* name : kItemNames)
            table.emplace_back(std::string(name) + "_Name", std::string(name) + "_Name");
        card->strings.LoadTable(table);
        GameInfoCardItemRendererDef& def = card->def.itemRendererDef;
        def.purchasePriceLabel = StringId("Price");
        def.sellPriceLabel = StringId("Sell");
        def.stackLimitLabel = StringId("Stack");
        def.glyphTypeLabel = StringId("GlyphType");
        // The tag tables are indexed by the enum's value, hence the casts here and for the
        // exclusivity tag and the ratio name below.
        def.glyphTypeTags[static_cast<int32_t>(ItemGlyphType::Mobility)] = StringId("Mobility");
        def.glyphDisabledTag = StringId("Disabled");
        def.consumableTag = StringId("Consumable");
        def.stackableTag = StringId("Stackable");
        def.canManuallyDropTag = StringId("Drop");
        def.exclusivityFormat = StringId("Unique");
        def.exclusivityTags[static_cast<int32_t>(ItemExclusivityType::Boots)] = StringId("Boots");
        def.goldIcon = BrushId("Icon");
        // The separator belongs to raw ratios: the proxy's card has " of " between "50%" and
        // "attack power", and the card computed for a hero has none.
        card->def.worldActionValueRendererDef.ratioValueIconSeperatorWhenRaw = StringId("RawSep");
        card->def.worldActionValueRendererDef
            .ratioDefs[static_cast<int32_t>(WorldActionValueRatioType::TotalAttackPower)]
            .name = StringId("AttackPower");
        card->def.multiLineTextWidth = 300;
        // The disabled-glyph check compares a queued text's colour with this entry, so it has to
        // be set before the card is drawn.
        card->def.colors[static_cast<int32_t>(GameInfoCardTextColor::Negative)].foreGround = kNegative;
        const char* upgrades[] = {"Up1", "Up2", "Up3"};
        // T_Glyph1 gets "Up1" and so on. This writes into the loaded item definitions, which is
        // possible here because the base constructor has already built the world from
        // CardItemsText.
        for (int32_t i = 0; i < 3; ++i)
            Def(("T_Glyph" + std::to_string(i + 1)).c_str()).glyphUpgradeDescription = StringId(upgrades[i]);
    }

    // The name has to be one of kItemNames. The result is the proxy that stands for the
    // definition, not an item a player holds; Give makes those.
    static Entity* Item(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }
    // Hands out the definition itself, not a copy, so a change made by a test shows in the cards
    // of that item drawn afterwards. The lore test relies on this for T_None.
    static IItemDef& Def(const char* name) { return *IItemDef::FromDef(Item(name)->Def()); }
    Entity* Give(const char* name)
    {
        PlayerItems& items = player->IPlayer()->items;
        // The slot is looked up anew on each call, so a test can give several items in turn, as
        // the price test does with T_A and T_C, without naming slots.
        return items.CreateItem(Item(name), items.FindFreeSlot(Item(name)), -1.0f);
    }

    // The card of a proxy as the shop shows it (prices, lore allowed, glyphs enabled), changed
    // by adjust.
    Strings Shop(const char* name, Entity* owner,
                 const std::function<void(GameInfoCardItemRenderer&)>& adjust = nullptr)
    {
        return Draw([&](GameInfoCardItemRenderer& item) {
            item.SetItem(Item(name));
            item.ownerPlayer = owner;
            item.showPurchasePrice = true;
            item.isLoreAllowed = true;
            item.isGlyphEnabled = true;
            // Runs after the defaults, so a caller can take one back, such as isGlyphEnabled or
            // isLoreAllowed, and leave the others as they are.
            if (adjust != nullptr)
                adjust(item);
        });
    }

    Strings Draw(const std::function<void(GameInfoCardItemRenderer&)>& bind)
    {
        card->Draw(
            [&](GameInfoCardRenderer& r) {
                // Built inside the callback, so each run starts from a renderer with no settings
                // left over from the card before.
                GameInfoCardItemRenderer item(r);
                bind(item);
                item.Render();
            },
            Rect(0, 0, 600, 1000));
        return card->recording.TextStrings();
    }

    // T_Sword's modifier with a TotalAttackPower coefficient of 0.5 and its formats.
    static void GiveSwordARatio()
    {
        // Index 0 exists because CardItemsText gives T_Sword one modifier; an item without
        // modifiers could not be used here.
        ItemModifier& modifier = Def("T_Sword").itemModifiers[0];
        WorldActionValueRatio ratio;
        ratio.ratioType = WorldActionValueRatioType::TotalAttackPower;
        ratio.ratioActor = WorldActionActor::FirstSpawner;
        // A coefficient of 0.5 becomes "50%" through the ratio format set below, while the
        // modifier's flat 7.0 becomes "7" through the value format.
        ratio.ratioValues.values.PushBack(0.5f);
        modifier.modifierValue.ratios.PushBack(ratio);
        modifier.infoCardFormat.valueFormat = FloatFormat::RoundZeroDecimal;
        modifier.infoCardFormat.ratioFormat = FloatFormat::PercentageZeroDecimal;
        modifier.infoCardFormat.label = StringId("Attack");
    }

    // A default member initializer, so it has its value by the time the constructor body copies it
    // into the card's colours.
    const Color kNegative = Color(0.9f, 0.1f, 0.1f, 1.0f);
    Entity* player = nullptr;
    // Optional because the bed may not exist until the constructor body has finished with the
    // world. As a member it is destroyed before the base class, so it also goes before the world
    // does.
    std::optional<InfoCardTestBed> card;
};
} // namespace

TEST_F(GameInfoCardItemRendererTest, ThePriceIsThePlayersWithOwnedPrerequisitesOffAndTheWholeRecipeWithoutAPlayer)
{
    OutputCapture output;
    // With nothing owned the price is the whole tree: 500 for T_Target, 300 for T_A, 200 for T_B
    // and 100 for the T_C inside T_B, 1100 in all.
    EXPECT_EQ(Shop("T_Target", player), (Strings{"T_Target_Name", "Price:", "1100", ""}));
    EXPECT_EQ(card->recording.BrushesOf("Icon").size(), 1u) << "the gold icon before the value";
    Give("T_A");
    // The owned T_A takes its 300 off: 1100 - 300 = 800.
    EXPECT_EQ(Shop("T_Target", player), (Strings{"T_Target_Name", "Price:", "800", ""}));
    // Without a player the price is 1100 again, although the T_A given above is still owned.
    EXPECT_EQ(Shop("T_Target", nullptr), (Strings{"T_Target_Name", "Price:", "1100", ""}));

    Entity* owned = Give("T_C");
    // The sell price of T_C comes out as half its price of 100. This draw leaves showPurchasePrice
    // alone, so no price row precedes it.
    EXPECT_EQ(Draw([&](GameInfoCardItemRenderer& item) {
                  item.SetWorldItem(owned);
                  item.showSellPrice = true;
              }),
              (Strings{"T_C_Name", "Sells for:", "50", ""}));
    // Shop has already asked for the purchase price, so both rows appear, the purchase price
    // first.
    EXPECT_EQ(Shop("T_C", nullptr, [](GameInfoCardItemRenderer& item) { item.showSellPrice = true; }),
              (Strings{"T_C_Name", "Price:", "100", "Sells for:", "50", ""}));
    // The message indexes Reports()[0] without a check, which works because gtest evaluates the
    // streamed part only when the expectation fails, and then there is at least one report.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardItemRendererTest, AShopProxyShowsRawRatiosAndAHerosItemTheComputedBonus)
{
    OutputCapture output;
    GiveSwordARatio();
    card->def.itemRendererDef.purchasePriceLabel = StringId();
    // Neither an owner nor a world item is set, so there is no hero to compute with and the ratio
    // is shown as its coefficient and the name of its attribute.
    EXPECT_EQ(Draw([&](GameInfoCardItemRenderer& item) { item.SetItem(Item("T_Sword")); }),
              (Strings{"T_Sword_Name", "", "Attack:", "7", "50%", " of ", "attack power"}));

    Entity* sword = Give("T_Sword");
    Entity* hero = player->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    // Asked after the sword is given, so the value reflects the hero as he stands when the card is
    // drawn. Taking it from the lookups keeps the test free of the hero's own numbers.
    const float attackPower = WorldActionLookups::CappedValue(
        WorldActionLookups::AttributeQuery(*hero->IUnit(), UnitAttributeType::AttackPower));
    // The hero's card shows the product of coefficient and attack power in the same percentage
    // format, and the raw separator is gone.
    EXPECT_EQ(
        Draw([&](GameInfoCardItemRenderer& item) { item.SetWorldItem(sword); }),
        (Strings{"T_Sword_Name", "", "Attack:", "7",
                 Float::ToString(0.5f * attackPower, FloatFormat::PercentageZeroDecimal).GetBuffer(), "attack power"}));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardItemRendererTest, AGlyphListsTheUpgradesBelowItButNotItsOwnAndADisabledGlyphSaysSo)
{
    OutputCapture output;
    EntityList glyphs;
    glyphs.PushBack(Item("T_Glyph1"));
    glyphs.PushBack(Item("T_Glyph2"));
    glyphs.PushBack(Item("T_Glyph3"));
    EXPECT_EQ(Shop("T_Glyph3", player), (Strings{"T_Glyph3_Name", "Type:", "Mobility", ""})) << "no list, no chain";
    // The texts of the first two glyphs come in list order. "From the third" is T_Glyph3's own and
    // must not appear. The list is passed by address, so it has to live until the draw is over.
    EXPECT_EQ(Shop("T_Glyph3", player, [&](GameInfoCardItemRenderer& item) { item.SetItemLevel(&glyphs); }),
              (Strings{"T_Glyph3_Name", "From the first", "From the second", "Type:", "Mobility", ""}));
    EXPECT_EQ(Shop("T_Glyph3", player,
                   [&](GameInfoCardItemRenderer& item) {
                       item.SetItemLevel(&glyphs);
                       item.isGlyphEnabled = false;
                   }),
              (Strings{"T_Glyph3_Name", "From the first", "From the second", "Type:", "Mobility", "", "Disabled"}));
    // The disabled tag is the last text, as the expectation above has just shown. The colours are
    // compared packed into 32 bits, which leaves out float rounding.
    EXPECT_EQ(Color::ToArgb32(card->recording.texts.back().style.textDefaultColor), Color::ToArgb32(kNegative));
    glyphs.Clear();
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardItemRendererTest, StackLimitsTagsAndLore)
{
    OutputCapture output;
    struct Case
    {
        const char* item;
        Strings texts;
    };
    // T_Relic has no price, so it shows no price row although Shop asks for one. T_Potion is
    // stackable but sets no limit, so it has the tag without a "Stack limit" row.
    const Case cases[] = {
        {"T_None", {"T_None_Name", "Price:", "10", ""}},
        {"T_Relic", {"T_Relic_Name", "Stack limit:", "3", "", "Can be dropped"}},
        {"T_Potion", {"T_Potion_Name", "Price:", "40", "", "Consumable", "Stackable"}},
        {"T_Boots", {"T_Boots_Name", "Price:", "50", "", "Unique: boots"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Shop(c.item, player), c.texts);
    }
    // Checked before the lore part, because the last draw below is expected to raise an assert.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // Set only after the loop, whose T_None case expects a card without lore.
    Def("T_None").lore = StringId("Lore");
    EXPECT_EQ(Shop("T_None", player), (Strings{"T_None_Name", "Price:", "10", "", "Forged long ago"}));
    EXPECT_TRUE(output.Asserts().empty());
    // Forbidding lore does not hide it: the text is still queued, and what changes is the assert
    // reported below.
    EXPECT_EQ(Shop("T_None", player, [](GameInfoCardItemRenderer& item) { item.isLoreAllowed = false; }),
              (Strings{"T_None_Name", "Price:", "10", "", "Forged long ago"}));
    EXPECT_EQ(output.Asserts(), Strings{"_isLoreAllowed"});
}
