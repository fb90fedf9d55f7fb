// The ability card by the texts it queues: the damage block, the first cost and the cooldown on
// one line (or the cooldown alone, or neither without an active action), a learned ability against
// its level-up card and an ability not learned yet, the description sections by their minimum
// level with their value lines, and the common sections of the owner's gear.
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"

#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Support/InfoCardAbilityWorld.h"
#include "Support/ItemDefText.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedAllocationCount.h"

#include <gtest/gtest.h>

namespace
{
using W = InfoCardAbilityWorld;

// Fixture for the card tests. Its constructor hands the entity texts to the base world, then fills
// the string table and the card definition. Each test binds an ability through Card and compares
// the returned texts in queue order. Entities() runs before the base is constructed, which works
// because it and its helpers are static and touch no member. Four numbers per value table stand
// for levels 0 to 3, so an expected "60", "75" is the first and last column of the cost table.
class GameInfoCardAbilityRendererTest : public InfoCardAbilityWorld
{
protected:
    GameInfoCardAbilityRendererTest()
        : InfoCardAbilityWorld(Entities())
    {
        // The right-hand texts are what the expected lists contain; labels appear there with a
        // colon added, so "Cooldown" is expected as "Cooldown:".
        LoadStrings({{"Ability_Marrowind_BoneLance_Name", "Lance"},
                     {"Card_First", "Hits hard"},
                     {"Card_Second", "Hits harder"},
                     {"Card_Damage", "Damage"},
                     {"Cooldown", "Cooldown"},
                     {"NoLevel", "Not learned yet"},
                     {"Total", "Total"},
                     {"Physical", "Physical"},
                     {"Magic", "Magic"},
                     {"Mana", "Mana"},
                     {"Health", "Health"},
                     {"Card_GearOnly", "Only on the gear"},
                     {"Card_GearCommon", "Sharper with the gear"}});
        // A reference, so the writes below land in the card's own definition. The label arrays are
        // indexed by the enum value. Physical and Magic alone get a damage label here, and they
        // are the types the tests expect lines for; a case with another type above zero needs its
        // label added first.
        GameInfoCardAbilityRendererDef& def = card.def.abilityRendererDef;
        def.cooldownLabel = StringId("Cooldown");
        def.abilityHasNoLevelDescription = StringId("NoLevel");
        def.totalDamageDealtLabel = StringId("Total");
        def.damageDealtPerTypeDefs[static_cast<int32_t>(DamageType::Physical)].label = StringId("Physical");
        def.damageDealtPerTypeDefs[static_cast<int32_t>(DamageType::Magic)].label = StringId("Magic");
        def.resourceCostDefs[static_cast<int32_t>(AbilityResourceType::Mana)].label = StringId("Mana");
        def.resourceCostDefs[static_cast<int32_t>(AbilityResourceType::Health)].label = StringId("Health");
        // DividersDrawn counts by this brush name, so the two must stay equal.
        card.def.dividerBrush = BrushId("Divider");
        card.def.valueRangeSeperatorIcon = BrushId("Icon");
        card.def.multiLineTextWidth = 300;
    }

    // Builds the renderer on the stack inside the callback, lets bind set it up and then renders,
    // so Render sees what bind chose. The renderer is gone once the callback returns; checks on
    // its state belong inside bind.
    Strings Card(const std::function<void(GameInfoCardAbilityRenderer&)>& bind)
    {
        return Texts([&](GameInfoCardRenderer& r) {
            GameInfoCardAbilityRenderer ability(r);
            bind(ability);
            ability.Render();
        });
    }

    // The card ability of a fresh Test_CardUnit, learned to level (-1: not learned).
    Entity* LiveAbility(int32_t level)
    {
        // Index 1 is the second ability line of Test_CardUnit, Test_CardAbility; index 0 is
        // Test_Attack. A unit that could not be created gives null, which is why callers assert
        // the result before using it.
        Entity* unit = CreateUnit("Test_CardUnit", 0, 0);
        Entity* ability = unit != nullptr ? unit->IUnit()->abilities.AbilityAt(1) : nullptr;
        // Written straight into the field, so no levelling rule or point cost is involved. The
        // level counts from 0: with 1 the card reads the second column, cost 65, cooldown 8 and
        // damage 150.
        if (ability != nullptr)
            ability->IAbility()->internalLevel = level;
        return ability;
    }

    // Counts in the recording of the latest card: the loops below expect the same small numbers on
    // each round, not a running total.
    size_t DividersDrawn() const { return card.recording.BrushesOf("Divider").size(); }

    static std::vector<std::string> Sections()
    {
        return {"descriptionSectionCount 2",
                "descriptionSection",
                "\tdescription \"Card_First\"",
                "\tsectionVisibleMinimumLevel 0",
                "\tinfoCardValueCount 1",
                "\tinfoCardValue",
                "\t\tvalueType \"Damage0\"",
                "\t\tcompoundOperatorCount 0",
                "\t\tvalueFormat \"RoundZeroDecimal\"",
                "\t\trawRatioFormat \"PercentageZeroDecimal\"",
                "\t\tcalculatedRatioFormat \"RoundOneDecimal\"",
                "\t\tlabel \"Card_Damage\"",
                "\t\tformatVisibleMinimumLevel 0",
                "descriptionSection",
                "\tdescription \"Card_Second\"",
                "\tsectionVisibleMinimumLevel 2",
                "\tinfoCardValueCount 0"};
    }

    // The count is written by the caller and not computed, so it has to match the tables: five of
    // its own plus those in extra. Test_CardTwoCosts adds one table and therefore passes "6".
    // Every table has four columns, one for each level.
    static std::vector<std::string> Values(const char* count, const std::vector<std::vector<std::string>>& extra = {})
    {
        std::vector<std::vector<std::string>> parts = {
            {std::string("actionValueCount ") + count}, W::Table("Damage0", {100, 150, 200, 250}),
            W::Table("Range0", {6, 6, 6, 6}),           W::Table("TravelSpeed0", {20, 20, 20, 20}),
            W::Table("AbilityCooldown", {9, 8, 7, 6}),  W::Table("AbilityResourceCost", {60, 65, 70, 75})};
        parts.insert(parts.end(), extra.begin(), extra.end());
        return W::Join(parts);
    }

    // The value is the name of a table and not a number: "AbilityResourceCost" leads to {60, 65,
    // 70, 75}, which is where the "60" and "75" of the expected texts come from.
    static std::vector<std::string> Cost(const char* type, const char* value)
    {
        return {"resourceCost", std::string("\tresourceType \"") + type + "\"",
                std::string("\tresourceValue \"") + value + "\""};
    }

    // Test_CardAbility: a Mana cost; Test_CardFree: none; Test_CardTwoCosts: Mana, then Health;
    // Test_CardPassive: no active action; Test_CardUnit carries Test_CardAbility in its one set.
    static std::vector<std::string> Entities()
    {
        // Starts from the stock ability text and swaps its tail: everything from the section count
        // to the end is replaced by one section without value lines. If the searched line were
        // absent, find would give npos and replace would throw std::out_of_range while the fixture
        // is being built.
        std::string passive = AbilityUnitWorld::AbilityText("Test_CardPassive", "Special");
        passive.replace(
            passive.find("\t\tdescriptionSectionCount 0"), std::string::npos,
            "\t\tdescriptionSectionCount 1\r\n\t\tdescriptionSection\r\n\t\t\tdescription \"Card_First\"\r\n"
            "\t\t\tsectionVisibleMinimumLevel 0\r\n\t\t\tinfoCardValueCount 0\r\n");
        ItemDefText gear;
        gear.name = "Test_CardGear";
        gear.itemType = "MetaGameGear";
        std::string gearText = gear.Text();
        // Unlike the passive's text, only the matched line is replaced and the rest of the gear
        // stays. The line break after it stays too, so GearModifier must return its block without
        // a final one.
        gearText.replace(gearText.find("\tgearAbilityModifierCount 0"),
                         std::string("\tgearAbilityModifierCount 0").size(), GearModifier());
        return {gearText,
                W::CardAbilityText("Test_CardAbility", Values("5"),
                                   W::Join({{"resourceCostCount 1"}, Cost("Mana", "AbilityResourceCost")}), Sections()),
                W::CardAbilityText("Test_CardFree", Values("5"), {"resourceCostCount 0"}, Sections()),
                W::CardAbilityText("Test_CardTwoCosts", Values("6", {W::Table("AbilityHitPointCost", {5, 5, 5, 5})}),
                                   W::Join({{"resourceCostCount 2"},
                                            Cost("Mana", "AbilityResourceCost"),
                                            Cost("Health", "AbilityHitPointCost")}),
                                   Sections()),
                passive,
                AbilityUnitWorld::UnitText("Test_CardUnit",
                                           AbilityUnitWorld::Lines({"\tabilities",
                                                                    "\t\tabilityCount 2",
                                                                    "\t\tability \"Test_Attack\"",
                                                                    "\t\tability \"Test_CardAbility\"",
                                                                    "\t\tabilitySetCount 1",
                                                                    "\t\tabilitySet",
                                                                    "\t\t\tattackIndex 0",
                                                                    "\t\t\tspecialCount 1",
                                                                    "\t\t\tspecial 1",
                                                                    "\t\t\temoteCount 0",
                                                                    "\t\tcaptureIndexCount 0",
                                                                    "\t\tspawnIndex -1",
                                                                    "\t\tbuffRewardIndex -1",
                                                                    "\t\thasRecall false",
                                                                    "\t\tbaseSpecialPower 0.0",
                                                                    "\t\tperLevelSpecialPower 0.0",
                                                                    "\t\tresourceCount 1",
                                                                    "\t\tresource",
                                                                    "\t\t\ttype \"Mana\"",
                                                                    "\t\t\tbaseMaxPoints 300.0",
                                                                    "\t\t\tperLevelMaxPoints 0.0",
                                                                    "\t\t\tbasePointRestoreRate 1.0",
                                                                    "\t\t\tperLevelPointRestoreRate 0.0"}))};
    }

    // Test_CardGear's one modifier: Test_CardAbility's "Damage0" of 10 to 40, a section only the
    // gear's own card shows and a common one with a damage line.
    static std::string GearModifier()
    {
        std::string text;
        // Each joined line gets one more tab and a CRLF, because the block sits one step inside
        // the gear definition. The level count of 4 matches the four columns of the table. The
        // common section borrows the value block of Sections() one step deeper: "\tinfoCardValue"
        // leaves Indented as "\t\tinfoCardValue" and this loop makes it three tabs.
        for (const std::string& line :
             W::Join({{"gearAbilityModifierCount 1", "gearAbilityModifier", "\tability \"Test_CardAbility\"",
                       "\tabilityLevelCount 4", "\tmodifierValueCount 1", "\tmodifierValue",
                       "\t\tvalueType \"Damage0\"", "\t\tvalueTable"},
                      Indented("\t\t\t", W::Table("Damage0", {10, 20, 30, 40})),
                      {"\tgearOnlyDescriptionSectionCount 1", "\tgearOnlyDescriptionSection",
                       "\t\tdescription \"Card_GearOnly\"", "\t\tsectionVisibleMinimumLevel 0",
                       "\t\tinfoCardValueCount 0", "\tcommonDescriptionSectionCount 1", "\tcommonDescriptionSection",
                       "\t\tdescription \"Card_GearCommon\"", "\t\tsectionVisibleMinimumLevel 0"},
                      Indented("\t\t", {Sections()[4], Sections()[5], Sections()[6], Sections()[7], Sections()[8],
                                        Sections()[9], Sections()[10], Sections()[11], Sections()[12]})}))
            text += "\t" + line + "\r\n";
        // Cuts the last CRLF, two characters, since the text around the replaced line already
        // supplies it.
        return text.substr(0, text.size() - 2);
    }

    // The table's lines without its "actionValueType" line, each behind the prefix.
    static std::vector<std::string> Indented(const std::string& prefix, const std::vector<std::string>& lines)
    {
        // One leading tab of each line is taken off before the prefix goes on, so deeper lines
        // keep their relative depth: with "\t\t", a line of two tabs ends up with three. The
        // "actionValueType" line is dropped because the modifier names its value in a "valueType"
        // line of its own. rfind with position 0 tests the start of the line alone.
        std::vector<std::string> indented;
        for (const std::string& line : lines)
            if (line.rfind("actionValueType", 0) != 0)
                indented.push_back(prefix + (line[0] == '\t' ? line.substr(1) : line));
        return indented;
    }

    // Constructed after the base world but before the constructor body, so it already exists while
    // the strings are loaded. Tests that provoke asserts on purpose check Reports() for emptiness
    // before doing so.
    OutputCapture output;
};
} // namespace

// A proxy has no level of its own, so the card shows the lowest and the highest level. The second
// cost of Test_CardTwoCosts leaves no trace: its texts equal those of Test_CardAbility. "Hits
// harder" stays out because its minimum of 2 is held against the low end of the range.
TEST_F(GameInfoCardAbilityRendererTest, AProxyShowsItsWholeRangeAndOnlyTheFirstCost)
{
    struct Case
    {
        const char* ability;
        Strings texts;
    };
    const Case cases[] = {
        {"Test_CardAbility",
         {"Lance", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"}},
        {"Test_CardTwoCosts",
         {"Lance", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"}},
        {"Test_CardFree", {"Lance", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"}},
        {"Test_CardPassive", {"", "Hits hard"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ability);
        // Each round binds a new renderer, so nothing carries over from the ability before.
        EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbility(Proxy(c.ability)); }), c.texts);
        EXPECT_EQ(DividersDrawn(), 1u) << "one section shown, the one of level 2 hidden";
    }
    // The streamed message is evaluated only when the expectation fails, which means the list has
    // an entry, so index 0 is never read from an empty list.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// A shown section brings one divider, and a damage block adds another only where a cost or
// cooldown line follows it. The counts follow from that: 1 without damage, 2 with damage and an
// active action, and 1 again for the passive, whose damage block adds none.
TEST_F(GameInfoCardAbilityRendererTest, DamageDealtComesFirstRoundedByTypeAndADividerFollowsIt)
{
    struct Case
    {
        const char* name;
        const char* ability;
        std::vector<std::pair<DamageType, float>> damage;
        Strings texts;
        size_t dividers;
    };
    // Worked numbers of the second case: 12.5 rounds up to 13, 7.4 down to 7, and the total of
    // 19.9 reads 20. Pure at 0 is accepted by the setter but gets no line.
    const Case cases[] = {
        {"no damage: no block and no divider before the cost",
         "Test_CardAbility",
         {},
         {"Lance", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"},
         1},
        {"two types, halves upward, zero types left out",
         "Test_CardAbility",
         {{DamageType::Physical, 12.5f}, {DamageType::Magic, 7.4f}, {DamageType::Pure, 0.0f}},
         {"Lance", "Total:", "20", "Physical:", "13", "Magic:", "7", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0",
          "Hits hard", "Damage:", "100", "250"},
         2},
        {"no cost: the cooldown alone after the divider",
         "Test_CardFree",
         {{DamageType::Magic, 3.0f}},
         {"Lance", "Total:", "3", "Magic:", "3", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"},
         2},
        {"no active action: no divider, no cooldown",
         "Test_CardPassive",
         {{DamageType::Magic, 3.0f}},
         {"", "Total:", "3", "Magic:", "3", "Hits hard"},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) {
                      // On a proxy this setter gives the same range that SetAbility gives in the
                      // test above, 60 to 75 and 9.0 to 6.0.
                      a.SetAbilityForAllLevels(Proxy(c.ability));
                      for (const auto& [type, amount] : c.damage)
                          a.SetDamageDealt(type, amount);
                  }),
                  c.texts);
        EXPECT_EQ(DividersDrawn(), c.dividers);
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // Run for its asserts alone, so the texts are discarded. -1 breaks the lower bound of the
    // amount, while Invalid has a valid amount and fails on the index, which keeps the two checks
    // apart. It comes after the check for empty reports because it provokes failures on purpose.
    Card([&](GameInfoCardAbilityRenderer& a) {
        a.SetAbility(Proxy("Test_CardAbility"));
        a.SetDamageDealt(DamageType::Magic, -1.0f);
        a.SetDamageDealt(DamageType::Invalid, 1.0f);
    });
    // The whole list is compared, so order matters and a third assert would fail the test too.
    EXPECT_EQ(output.Asserts(), (Strings{"damageAmount >= 0.f", "_damageDealtPerType.IsIndexValid(damageType)"}));
}

// The same ability at level 1 is shown three ways: alone with one number per value, as a level-up
// with the columns of levels 1 and 2 side by side, and as a level-up with every section.
TEST_F(GameInfoCardAbilityRendererTest, ALearnedAbilityShowsItsLevelAndTheLevelUpCardTheNextWhereItDiffers)
{
    Entity* ability = LiveAbility(1);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbility(ability); }),
              (Strings{"Lance", "Mana:", "65", "Cooldown:", "8.0", "Hits hard", "Damage:", "150"}));
    // Pairs are current and next: 65 to 70, 8.0 to 7.0, 150 to 200. "Hits harder" needs level 2
    // and is absent although the next level is 2, so the current level decides which sections
    // show.
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbilityForLevelUp(ability); }),
              (Strings{"Lance", "Mana:", "65", "70", "Cooldown:", "8.0", "7.0", "Hits hard", "Damage:", "150", "200"}));
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) {
                  a.SetAbilityForLevelUp(ability);
                  // A plain field of the renderer, set before Render reads it. The added section
                  // brings its description alone, since it lists no values.
                  a.showAllSections = true;
              }),
              (Strings{"Lance", "Mana:", "65", "70", "Cooldown:", "8.0", "7.0", "Hits hard", "Damage:", "150", "200",
                       "Hits harder"}))
        << "a section above the level shown, disabled, when the caller asks";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// With level -1, SetAbility falls back to the range from 0 to 3, the same numbers as a proxy, and
// adds the note at the end. The level-up card of the same ability shows level 0 alone and no note.
TEST_F(GameInfoCardAbilityRendererTest, AnAbilityNotLearnedShowsItsWholeRangeWithoutItsOwnerAndTheNote)
{
    Entity* ability = LiveAbility(-1);
    ASSERT_NE(ability, nullptr);
    GameInfoCardAbilityRenderer* bound = nullptr;
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) {
                  a.SetAbility(ability);
                  bound = &a;
                  // Checked here because the renderer lives only inside the callback. The levels 0
                  // and 3 are the first and last of the four columns; the two flags being false
                  // keeps the owner's own figures out of the numbers.
                  EXPECT_EQ(a.Level(), 0);
                  EXPECT_EQ(a.NextAbilityLevel(), 3);
                  EXPECT_FALSE(a.useActionParams);
                  EXPECT_FALSE(a.ShouldUseEffectiveActiveCooldownTime());
              }),
              (Strings{"Lance", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250",
                       "Not learned yet"}));
    // Proves that the callback ran, since the expectations inside it would otherwise be skipped in
    // silence. The renderer no longer exists here, so the pointer is compared with null and never
    // followed.
    EXPECT_NE(bound, nullptr);
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbilityForLevelUp(ability); }),
              (Strings{"Lance", "Mana:", "60", "Cooldown:", "9.0", "Hits hard", "Damage:", "100"}))
        << "the level-up card of an ability without a level: level 0, nothing to compare";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// The card is taken before and after the player receives the gear, so the difference comes from
// the gear. The ability is found through the unit, the gear through the player that owns the unit.
TEST_F(GameInfoCardAbilityRendererTest, TheGearOfTheOwnersPlayerAddsItsCommonSectionsWithItsNumbers)
{
    Entity* unit = CreateUnit("Test_CardUnit", 0, 0);
    ASSERT_NE(unit, nullptr);
    Entity* ability = unit->IUnit()->abilities.AbilityAt(1);
    ability->IAbility()->internalLevel = 1;
    Entity* player = unit->IUnit()->ownership.GetPlayer();
    ASSERT_NE(player, nullptr);
    // Baseline at level 1 without gear: the damage of 150 is the ability's own second column.
    const Strings own = {"Lance", "Mana:", "65", "Cooldown:", "8.0", "Hits hard", "Damage:", "150"};
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbility(ability); }), own);

    // One slot is named and the others keep their default ids. The later count of 1 shows that
    // unnamed slots produce no item.
    FixedArray<EntityDefId, PlayerItems::kKitGearCount> kit;
    kit[0].SetName("Test_CardGear");
    {
        // The scope covers the creation of the items alone and ends with the braces, before any
        // card is built.
        World::RandModifiableScope simulating(server);
        player->IPlayer()->items.CreateKitItems(kit, EntityDefId());
    }
    ASSERT_EQ(player->IPlayer()->items.gearItems.Count(), 1);
    // The gear's table replaces the ability's instead of adding to it: at level 1 its column is
    // 20, so the line reads 20 and not 170. Cost and cooldown have no entry in the modifier and
    // keep 65 and 8.0.
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbility(ability); }),
              (Strings{"Lance", "Mana:", "65", "Cooldown:", "8.0", "Hits hard", "Damage:", "20",
                       "Sharper with the gear", "Damage:", "20"}))
        << "the gear's table in both sections, its gear-only section left to its own card";
    // Bound after the gear exists, to show that the gear hangs on the owner and not on the
    // definition: the same ability name gives 100 to 250 again.
    EXPECT_EQ(Card([&](GameInfoCardAbilityRenderer& a) { a.SetAbility(Proxy("Test_CardAbility")); }),
              (Strings{"Lance", "Mana:", "60", "75", "Cooldown:", "9.0", "6.0", "Hits hard", "Damage:", "100", "250"}))
        << "a proxy has no owner, so no gear";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// Three refusals in a row, one assert each: null in SetAbility, a proxy in SetAbilityForLevelUp,
// and Render without an ability. A refused call leaves the ability null, so the card stays empty.
// The proxy itself is fine for SetAbility; only the level-up card needs a live ability.
TEST_F(GameInfoCardAbilityRendererTest, ASetterRefusesWhatIsNoAbility)
{
    const Strings none = Card([&](GameInfoCardAbilityRenderer& a) {
        a.SetAbility(nullptr);
        a.SetAbilityForLevelUp(Proxy("Test_CardAbility"));
        EXPECT_EQ(a.Ability(), nullptr);
    });
    EXPECT_EQ(none, Strings{});
    EXPECT_EQ(output.Asserts(),
              (Strings{"ability != NULL && ability->IAbility() != NULL",
                       "ability != NULL && ability->IAbility() != NULL && !ability->IsProxy()", "_ability != NULL"}));
}

// Buffers may grow during the first frame; the second repeats exactly the same work and must not
// allocate. The ability is created beforehand, so its own allocations stay outside the count.
TEST_F(GameInfoCardAbilityRendererTest, ACardOnTheStackAllocatesNothingOnceItsBuffersHaveGrown)
{
    Entity* ability = LiveAbility(1);
    ASSERT_NE(ability, nullptr);
    Painter& painter = card.bed.GetPainter();
    WindowRenderContext context;
    context.painter = &painter;
    // Switches on damage, level pairs and hidden sections together, so that the counted frame
    // passes through as many parts of the card as one ability can show.
    const auto fill = [&](GameInfoCardRenderer& r) {
        GameInfoCardAbilityRenderer renderer(r);
        renderer.SetAbilityForLevelUp(ability);
        renderer.SetDamageDealt(DamageType::Physical, 12.0f);
        renderer.showAllSections = true;
        renderer.Render();
    };
    // Measured, then drawn, as the card does every frame.
    const auto frame = [&] {
        // Both passes call the same fill, so what is measured is also what is drawn, and each pass
        // is closed before the next opens.
        card.renderer.BeginRenderToNull(1.0f, 1.0f);
        fill(card.renderer);
        card.renderer.EndRenderToNull();
        card.renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 1000), context);
        fill(card.renderer);
        card.renderer.EndRenderToWindow();
    };
    // The warm-up frame, not counted. Painting is then started afresh so that the counted frame
    // begins from the same state.
    card.bed.StartPainting();
    frame();
    card.bed.StartPainting();
    uint64_t allocations = 0;
    {
        // Holds nothing but the frame. The count is read before the scope ends and compared after
        // it, which keeps the test's own bookkeeping out of the number.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        frame();
        allocations = count.Count();
    }
    card.bed.StopPainting();
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}
