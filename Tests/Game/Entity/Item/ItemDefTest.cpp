/*
 * Checks item definitions in two ways: by hand-built objects that go through the archive or the
 * validation, and by entity files that go through the definition system. The archive tests write a
 * definition as text, look at the labels it produced, read it into a fresh object and compare the
 * two. The validation test compares the complete list of reported errors, so a message too many
 * fails it as much as a missing one. The loading tests first fill a temporary data folder, then
 * set up the constants and after them the definitions, and look items up by name.
 */
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemEntityDef.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphLevelBar.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenWorldPackage.h"
#include "Support/ItemDefText.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

bool Has(const Strings& labels, const std::string& label)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// A constant table of the definition's level count.
void InitFixed(WorldActionValueTable& table, int32_t levelCount, float value)
{
    // The single value is set first, then the per-level entries, so the table holds levelCount
    // entries that are all equal to value.
    table.InitFixed(value);
    table.values.Fill(levelCount, value);
}

// The reports of one definition's checks, without a loaded recipe.
Strings ValidationErrors(ItemEntityDef& def)
{
    // The messages begin with the definition's name, so the expected texts in the rule cases all
    // start with Sword.
    def.entityDefId.SetName("Sword");
    OutputCapture capture;
    def.Validate(nullptr);
    return capture.Errors();
}

// Fixture for definitions that come from files. Load has to run, or the test has to write its own
// files and call Setup, before Def and Proxy can find an item by name.
class LoadedItemDefs : public testing::Test
{
protected:
    // Loads the items as the program's loader does; the reports of loading and checking.
    Strings Load(const std::vector<ItemDefText>& items)
    {
        // The manifest lists a single entry, Items, which stands for the file Entity/Items.entity
        // written next. Both must be on disk before the definition system's Setup reads them.
        folder.Write("Entity/_EntityManifest.entityManifest",
                     "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Items\"\r\n");
        folder.Write("Entity/Items.entity", EntityFileText(items));
        {
            // The constants have no files here.
            OutputCapture constants;
            // The inner capture takes whatever the constants report and ends with its block,
            // before the next capture starts. Without it those reports would mix with the ones
            // that the tests compare.
            systems.Constants().Setup();
        }
        OutputCapture capture;
        systems.DefSystem().Setup();
        Strings reports = capture.Errors();
        // Asserts are appended behind the errors. A test that expects only error texts therefore
        // also proves that no assert fired during loading.
        reports.insert(reports.end(), capture.Asserts().begin(), capture.Asserts().end());
        return reports;
    }
    static const IItemDef& Def(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        // The lookup result is dereferenced without a check, so the name must belong to an item
        // that has been loaded.
        return *IItemDef::Of(id);
    }
    static Entity* Proxy(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }

    // Members are destroyed in reverse order of declaration, so the entity systems go away while
    // the data folder they were loaded from still exists.
    ScopedDataFolder folder;
    ScopedEntitySystems systems;
};
}

// Each item type gets the same definition, and the labels in the text show which groups of fields
// its type archives. The text is then read back to show that leaving out the other groups does not
// disturb the reader.
TEST(ItemDefTest, EachItemTypeArchivesTheRowsOfItsType)
{
    struct Case
    {
        ItemType type;
        bool gear;
        bool questReward;
        bool recipe;
        bool glyph;
        bool shop;
    };
    // The flags are gear, quest reward, recipe, glyph and shop. A glyph has recipe rows but no
    // price, a familiar has none of the five groups, and an item with the Invalid type is archived
    // like an inventory item.
    const Case cases[] = {
        {ItemType::MetaGameGear, true, false, false, false, false},
        {ItemType::QuestReward, false, true, false, false, false},
        {ItemType::Familiar, false, false, false, false, false},
        {ItemType::Glyph, false, false, true, true, false},
        {ItemType::Inventory, false, false, true, false, true},
        {ItemType::Quest, false, false, true, false, true},
        {ItemType::Invalid, false, false, true, false, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.type));
        IItemDef def;
        // The overlays and the modifier's table below are both filled with two entries to agree
        // with this count, because the archive takes the size of the tables from it.
        def.levelCount = 2;
        def.levelOverlays.Fill(2, BrushId("Overlay"));
        def.itemType = each.type;
        def.price = Assets(125.0f);
        ItemModifier& modifier = def.itemModifiers.PushBack();
        modifier.modifierType = UnitFloatModifierType::AttackPowerAdditive;
        InitFixed(modifier.modifierValue, 2, 4.0f);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
        const Strings labels = TopLevelLabels(text);
        EXPECT_EQ(Has(labels, "gearAbilityModifierCount"), each.gear);
        EXPECT_EQ(Has(labels, "questRewardLifetime"), each.questReward);
        EXPECT_EQ(Has(labels, "itemPrerequisites"), each.recipe);
        EXPECT_EQ(Has(labels, "glyphType"), each.glyph);
        EXPECT_EQ(Has(labels, "price"), each.shop);
        // There is no column for this one, as it follows from two others: a Quest item has the row
        // through shop, a QuestReward through questReward, and a Glyph or a Familiar through
        // neither.
        EXPECT_EQ(Has(labels, "isConsumable"), each.shop || each.questReward);
        // A non-consumable item has no stack keys; its stacks stay at one per purchase.
        EXPECT_FALSE(Has(labels, "stacksPerPurchase"));
        // These rows do not depend on the type, so they are expected in every case.
        for (const char* always : {"levelCount", "levelOverlays", "itemModifierCount", "ability", "dropOff"})
            EXPECT_TRUE(Has(labels, always)) << always;

        IItemDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
        EXPECT_TRUE(result.IsClean());
        // Leftover text would mean that the reader skipped a row which the writer had put out for
        // this type.
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(read.itemType, each.type);
        EXPECT_EQ(read.levelOverlays.values.Count(), 2);
        EXPECT_EQ(read.itemModifiers[0].modifierValue.values.values.Count(), 2);
        EXPECT_EQ(read.stacksPerPurchase, 1);
        // Comparing the binary forms replaces a check per field: a value that the text form lost
        // or changed would alter the bytes if the binary form archives it.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Binary, read), RoundTrip::Write(RoundTrip::Form::Binary, def));
    }
}

// Two round trips. The first takes a consumable, stackable item, whose stacks and drop-off maximum
// must survive; the second nests a gear record with a level count that differs from the one of its
// definition.
TEST(ItemDefTest, TheLevelCountIsTheTableSizeOfTheDefinitionOnlyAndAConsumableKeepsItsStacks)
{
    IItemDef def;
    def.levelCount = 3;
    def.itemType = ItemType::Inventory;
    def.isConsumable = true;
    def.isStackable = true;
    // A value other than one is needed here, since one is also what an item without stack rows
    // ends up with.
    def.stacksPerPurchase = 4;
    def.levelOverlays.Fill(3, BrushId());
    ItemGearAbilityModifier gear;
    gear.abilityLevelCount = 2;
    def.dropOff.canBeDroppedOff = true;
    def.dropOff.maxDropOffCount = 7;
    // The comparison looks at chosen fields only; the overlays are compared by the number of
    // entries, not by content.
    ExpectRoundTrip(def, [](const IItemDef& a, const IItemDef& b) {
        return a.stacksPerPurchase == b.stacksPerPurchase && a.isStackable == b.isStackable &&
               a.levelOverlays.values.Count() == b.levelOverlays.values.Count() &&
               a.dropOff.maxDropOffCount == b.dropOff.maxDropOffCount;
    });

    // A gear record sets its own level count and gives the definition's back.
    IItemDef gearDef;
    // The counts differ on purpose: 2 for the definition and 4 for the gear record. With equal
    // counts the test could not tell which of them sized a table.
    gearDef.levelCount = 2;
    gearDef.levelOverlays.Fill(2, BrushId());
    gearDef.itemType = ItemType::MetaGameGear;
    ItemGearAbilityModifier& modifier = gearDef.gearAbilityModifiers.PushBack();
    modifier.abilityLevelCount = 4;
    ItemGearModifierValue& value = modifier.modifierValues.PushBack();
    value.valueType = WorldActionValueType::Damage0;
    // This table belongs to the gear record, so it has 4 entries to match abilityLevelCount, while
    // the item modifier's table below has the definition's 2.
    InitFixed(value.valueTable, 4, 3.0f);
    ItemModifier& itemModifier = gearDef.itemModifiers.PushBack();
    InitFixed(itemModifier.modifierValue, 2, 1.0f);
    IItemDef read;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, gearDef), read);
    EXPECT_TRUE(result.IsClean());
    // Stops the test here if the record is missing, because the next lines index into the list.
    ASSERT_EQ(read.gearAbilityModifiers.Count(), 1);
    EXPECT_EQ(read.gearAbilityModifiers[0].modifierValues[0].valueTable.values.values.Count(), 4);
    // A count of 4 here would mean that the gear record's level count had stayed in force after
    // the record ended.
    EXPECT_EQ(read.itemModifiers[0].modifierValue.values.values.Count(), 2);
}

// The text breaks off right after the count that is too large. No traits need to follow, because
// the list is refused on its count alone.
TEST(ItemDefTest, ListsBeyondTheirBoundAreRefused)
{
    // The rows stand in the order in which the reader asks for them. The filter list has a count
    // of 1 and one trait, so it is complete before the search list fails with 22, one above the
    // limit of 21.
    std::string text = RoundTrip::Lines({"levelCount 1", "itemLevelSource \"\"", "defaultItemLevel 0", "icon \"\"",
                                         "levelOverlays \"\"", "name \"\"", "description \"\"", "lore \"\"",
                                         "itemType \"MetaGameGear\"", "gearFilterTraitCount 1",
                                         "gearFilterTrait \"Magic\"", "gearSearchTraitCount 22"});
    IItemDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, def);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0], "gearSearchTraitCount exceeds the maximum allowed. 22 requested but only 21 allowed.");
    EXPECT_EQ(def.gearFilterTraits.Count(), 1);
    // The refused list stays empty rather than being cut down to the 21 entries that would fit,
    // while the filter trait read before it is kept.
    EXPECT_EQ(def.gearSearchTraits.Count(), 0);
}

// Every case starts from the same valid item and breaks one or more rules. Comparing whole lists
// fixes the order of the messages and shows that one failed rule does not end the checks.
TEST(ItemDefTest, EachRuleOfTheChecksReportsItsMessageAndTheChecksGoOn)
{
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, which is what allows them to convert to a
        // plain function pointer.
        void (*setup)(IItemDef&);
        Strings errors;
    };
    // The first four cases mark out the allowed level counts from both sides: 0 and 6 are
    // reported, 1 and 5 are accepted.
    const Case cases[] = {
        {"level count 0", [](IItemDef& d) { d.levelCount = 0; }, {"Sword does not have a valid item level"}},
        {"level count 6", [](IItemDef& d) { d.levelCount = 6; }, {"Sword does not have a valid item level"}},
        {"level count 1", [](IItemDef& d) { d.levelCount = 1; }, {}},
        {"level count 5", [](IItemDef& d) { d.levelCount = 5; }, {}},
        {"glyph",
         [](IItemDef& d) {
             // The setup touches neither the glyph type nor the ability, so the messages about
             // those two come from values left at their defaults. All five messages arrive in one
             // run.
             d.itemType = ItemType::Glyph;
             d.isConsumable = true;
             d.itemModifiers.PushBack();
         },
         {"Sword is a Glyph and cannot have an Invalid glyphType", "Sword is a Glyph and cannot be consumable",
          "Sword is a Glyph and cannot own multiple", "Sword is a Glyph and must have an ability",
          "Sword is a Glyph and cannot have itemModifiers"}},
        {"not a glyph",
         [](IItemDef& d) {
             d.glyphType = ItemGlyphType::Offense;
             // This level source is reserved for glyphs. The item keeps the Inventory type of the
             // base case, so both the source and the glyph type are reported.
             d.itemLevelSource = ItemLevelSource::FromOwnedPrerequisiteGlyph;
         },
         {"Sword is not a Glyph but has a glyphType of Offense (needs to be Invalid)",
          "Sword is not a Glyph but has Glyph-only ItemLevelSource::FromOwnedPrerequisiteGlyph"}},
        {"quest reward",
         [](IItemDef& d) { d.itemType = ItemType::QuestReward; },
         {"Sword is a QuestReward and its lifetime of 0.0 is not valid."}},
        {"modifier reading the unit",
         [](IItemDef& d) {
             ItemModifier& m = d.itemModifiers.PushBack();
             m.modifierType = UnitFloatModifierType::AttackPowerAdditive;
             m.modifierValue.transformType = WorldActionValueTransformType::PerAttackPower;
             // The second modifier scales with the experience level and draws no message, so the
             // two modifiers give a single error.
             d.itemModifiers.PushBack().modifierValue.transformType = WorldActionValueTransformType::PerExperienceLevel;
         },
         {"Sword has itemModifier AttackPowerAdditive with invalid transformType PerAttackPower"}},
        {"upgrade transformation",
         [](IItemDef& d) {
             d.gainType = ItemGainType::UpgradeTransformation;
             // Any price other than zero breaks the rule on refunds. The second message comes from
             // the prerequisites, of which this item has none where exactly one is required.
             d.price = Assets(10.0f);
         },
         {"Sword is a UpgradeTransformation item and must have a price of zero so refunding works properly",
          "Sword is a UpgradeTransformation item and must have a single prerequisite"}},
        {"drop-off threshold",
         [](IItemDef& d) {
             d.dropOff.canBeDroppedOff = true;
             d.dropOff.maxDropOffCount = 2;
             // The threshold of 3 is one above the maximum of 2 set just before.
             d.dropOff.addAbilityChargeDropOffThreshold = 3;
         },
         {"Sword - cannot have addAbilityChargeDropOffThreshold greater than its maxDropOffCount"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        ItemEntityDef def;
        // These two values make the base case valid. They are set before the case's setup runs, so
        // that a case such as level count 0 can overwrite them.
        def.iItemDef.levelCount = 1;
        def.iItemDef.itemType = ItemType::Inventory;
        each.setup(def.iItemDef);
        EXPECT_EQ(ValidationErrors(def), each.errors);
    }
}

TEST_F(LoadedItemDefs, ARecipeIsCheckedFromBothSidesAndWalkedWholeForPricesDepthsAndPrerequisites)
{
    // Target (500) is made of A (300) and B (200), B of C (100); B does not name Target back.
    ItemDefText a;
    a.name = "A";
    a.price = 300.0f;
    a.futureItems = {"Target"};
    ItemDefText c;
    c.name = "C";
    c.price = 100.0f;
    c.futureItems = {"B"};
    ItemDefText b;
    b.name = "B";
    b.price = 200.0f;
    b.prerequisites = {"C"};
    ItemDefText target;
    target.name = "Target";
    target.price = 500.0f;
    target.prerequisites = {"A", "B"};
    // Three links are declared, and two are named from both ends: A lists Target and C lists B. B
    // lists no future item, so only the link from Target to B is reported.
    EXPECT_EQ(Load({a, c, b, target}), Strings{"Target has Prerequisite B but they doesn't have it as a Future Item"});

    // The total adds the item's own price to everything below it: 500 + 300 + 200 + 100 = 1100.
    // Leaving out C, which is reached only through B, would give 1000.
    EXPECT_EQ(Def("Target").TotalPrice().GetGold(), 1100.0f);
    // An item without prerequisites has depth 1, and each further level adds one along the longest
    // branch: C is 1, B is 2, and Target is 3 by way of B, although A is also a direct
    // prerequisite.
    EXPECT_EQ(Def("C").PrerequisiteDepth(), 1);
    EXPECT_EQ(Def("B").PrerequisiteDepth(), 2);
    EXPECT_EQ(Def("Target").PrerequisiteDepth(), 3);
    // The second direct prerequisite and the subtree behind it count, not only the first one's.
    EXPECT_TRUE(Def("Target").HasPrerequisite(Proxy("B"), false));
    // With false only the direct prerequisites count. C lies behind B, so it is found only when
    // the flag asks for the whole subtree.
    EXPECT_FALSE(Def("Target").HasPrerequisite(Proxy("C"), false));
    EXPECT_TRUE(Def("Target").HasPrerequisite(Proxy("C"), true));
    EXPECT_TRUE(Def("Target").HasPrerequisite(Proxy("A"), true));
    // An item is not its own prerequisite as long as the recipe has no cycle; the cycle test shows
    // the opposite result.
    EXPECT_FALSE(Def("Target").HasPrerequisite(Proxy("Target"), true));
    EXPECT_FALSE(Def("C").HasPrerequisite(Proxy("A"), true));
}

// X and Y are each made of the other, so a walk that did not notice where it had been would go on
// forever.
TEST_F(LoadedItemDefs, ARecipeCycleIsReportedAndEveryWalkOfItEnds)
{
    ItemDefText x;
    x.name = "X";
    x.price = 10.0f;
    x.prerequisites = {"Y"};
    x.futureItems = {"Y"};
    ItemDefText y;
    y.name = "Y";
    y.price = 20.0f;
    y.prerequisites = {"X"};
    y.futureItems = {"X"};
    // Both links are named from both ends, so no missing future item is reported. Each item gets
    // one message for the cycle through its prerequisites and one for the cycle through its future
    // items.
    EXPECT_EQ(Load({x, y}),
              (Strings{"X is part of a cycle of itemPrerequisites", "X is part of a cycle of futureItems",
                       "Y is part of a cycle of itemPrerequisites", "Y is part of a cycle of futureItems"}));
    // Each price is counted once, 10 + 20 = 30, even though the walk comes back to X.
    EXPECT_EQ(Def("X").TotalPrice().GetGold(), 30.0f);
    // The depth is one more than the two items in the cycle, whereas the price above counts each
    // of them a single time.
    EXPECT_EQ(Def("X").PrerequisiteDepth(), 3);
    // No item C is loaded in this test, so the search matches nothing and must still come to an
    // end.
    EXPECT_FALSE(Def("X").HasPrerequisite(Proxy("C"), true));
    // X is reached again through Y, which makes it a prerequisite of itself.
    EXPECT_TRUE(Def("X").HasPrerequisite(Proxy("X"), true));
}

TEST_F(LoadedItemDefs, TheShippedItemsLoadWithoutAReport)
{
    // The test writes its own manifest instead of calling Load, because it needs six files and
    // their real contents rather than generated items.
    folder.Write("Entity/_EntityManifest.entityManifest",
                 "TXT\r\nversionNumber 0\r\nmanifestItemCount 6\r\nmanifestItem \"Abilities\"\r\n"
                 "manifestItem \"Units\"\r\nmanifestItem \"Skins\"\r\nmanifestItem \"Items\"\r\n"
                 "manifestItem \"Glyphs\"\r\nmanifestItem \"ShopItems\"\r\n");
    // The files are copied into the temporary folder under the same relative paths, so the loader
    // finds them where the manifest's entries lead.
    for (const char* file : {"Entity/Abilities.entity", "Entity/Units.entity", "Entity/Skins.entity",
                             "Entity/Items.entity", "Entity/Glyphs.entity", "Entity/ShopItems.entity"})
        folder.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
    {
        OutputCapture constants;
        systems.Constants().Setup();
    }
    OutputCapture capture;
    systems.DefSystem().Setup();
    // Everything the definitions report, from any of the six files, counts as a failure, and the
    // errors are printed with it.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    EXPECT_EQ(Def("Item_Warblade").TotalPrice().GetGold(), 950.0f);
    EXPECT_TRUE(Def("Item_WayfarerBoots").HasExclusivityType(ItemExclusivityType::Boots));
    // Asking for Invalid must not match an item that has a real exclusivity type.
    EXPECT_FALSE(Def("Item_WayfarerBoots").HasExclusivityType(ItemExclusivityType::Invalid));
    EXPECT_TRUE(Def("Item_MarshTonic").isStackable);
    EXPECT_TRUE(Def("Item_RelicShard").dropOff.ProxyUnitToCreate() != nullptr);
    // The glyph and its two upgrades, each with its ability.
    const IItemDef& glyph = Def("Item_GlyphOfMending");
    EXPECT_EQ(glyph.itemType, ItemType::Glyph);
    EXPECT_NE(glyph.ability.GetProxyAbility(), nullptr);
    // The loop below would pass without checking anything if the list were empty, so the count is
    // settled first.
    ASSERT_EQ(glyph.futureItems.ids.Count(), 2);
    for (const EntityDefId& upgrade : glyph.futureItems.ids)
    {
        const IItemDef& upgradeDef = Def(upgrade.GetName());
        // The upgrade was found through the glyph's future items; this checks the link from the
        // other end.
        EXPECT_TRUE(upgradeDef.HasPrerequisiteDef(&glyph));
        EXPECT_NE(upgradeDef.ability.GetProxyAbility(), glyph.ability.GetProxyAbility());
    }
    // The second line, from its base glyph to the third tier: each one more than the glyph it
    // replaces, with its ability, its tier's overlay and purchase sound.
    const char* const clarityLine[] = {"Item_GlyphOfClarity", "Item_GlyphOfDeepClarity",
                                       "Item_GlyphOfBoundlessClarity"};
    for (int32_t tier = 1; tier <= 3; ++tier)
    {
        SCOPED_TRACE(tier);
        // Tiers count from 1 and the array from 0, hence the subtraction.
        const IItemDef& line = Def(clarityLine[tier - 1]);
        EXPECT_EQ(line.itemType, ItemType::Glyph);
        EXPECT_EQ(GlyphLevelBar::GlyphTierLevel(&line), tier);
        EXPECT_NE(line.ability.GetProxyAbility(), nullptr);
        EXPECT_EQ(std::string(line.levelOverlays.values[0].GetName()), "GlyphTier_" + std::to_string(tier));
        EXPECT_EQ(std::string(line.purchaseSound.GetName()), "glyph_purchase_tier" + std::to_string(tier));
        // The base glyph and the second tier each lead to two upgrades, and the third tier ends
        // the line.
        EXPECT_EQ(line.futureItems.ids.Count(), tier < 3 ? 2 : 0);
    }
    EXPECT_EQ(GlyphLevelBar::GlyphTierLevel(&Def("Item_GlyphOfSwiftMending")), 2);
    // The shop's further items: a recipe three levels deep, a charm whose own ability awakens it
    // into its upgrade, which acts when used, and an item only the debug shop lists.
    EXPECT_EQ(Def("Item_StormcallerCrown").PrerequisiteDepth(), 3);
    EXPECT_TRUE(Def("Item_StormcallerCrown").HasPrerequisite(Proxy("Item_OakGuard"), true));
    const IItemDef& charm = Def("Item_DormantCharm");
    EXPECT_EQ(charm.UpgradeTransformationItem(), Proxy("Item_AwakenedCharm"));
    const IItemDef& awakened = Def("Item_AwakenedCharm");
    EXPECT_EQ(awakened.gainType, ItemGainType::UpgradeTransformation);
    for (const IItemDef* def : {&charm, &awakened})
    {
        Entity* ability = def->ability.GetProxyAbility();
        // The ability is dereferenced on the next line, so a missing one has to stop the test
        // here.
        ASSERT_NE(ability, nullptr);
        EXPECT_TRUE(IAbilityDef::FromDef(ability->Def())->HasActiveAction());
    }
    EXPECT_TRUE(Def("Item_DebugTrainingWeight").HasShopSortTrait(ItemTrait::Debug));
    // The counterpart to the line above: an ordinary shop item must not carry the debug trait.
    EXPECT_FALSE(Def("Item_RunedLance").HasShopSortTrait(ItemTrait::Debug));
}
