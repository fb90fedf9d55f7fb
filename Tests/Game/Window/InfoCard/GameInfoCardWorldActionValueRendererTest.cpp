// The number lines of the cards, read as the texts they queue: a next value only when it differs,
// raw ratios with their coefficient and the raw-ratio text and calculated ones with the bonus the
// unit's numbers give, the four compound operators with operands of 0 and below, and a table read
// at a level it has no value for, which shows 0 and is reported once however often the card is
// drawn.
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"

#include "Core/Render/Color.h"
#include "Core/Type/Float.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/World/Action/WorldActionInfoCardValue.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Support/InfoCardAbilityWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
// Draws one value line of a test ability and compares the texts, colours and icons it leaves in
// the recording. CardValuesAbility supplies the tables, the fixture constructor sets up names,
// colours and a default line, and each test adjusts that line before drawing it. Drawn through
// ProxyLine the line has no unit and shows raw coefficients as percentages; with action parameters
// it shows the bonus worked out from a unit's attributes. The recording holds the latest draw
// only, while reported errors add up over all draws of a test.
std::vector<std::string> CardValuesAbility()
{
    using W = InfoCardAbilityWorld;
    // The count of 7 has to match the seven tables that follow it. Each table holds one value per
    // level, 0 to 3. Damage0 repeats both value and coefficient at levels 1 and 2 and changes only
    // the coefficient from 2 to 3, which gives the next-value cases. Damage1 contains 0 and -2 for
    // the division cases.
    return {W::CardAbilityText(
        "Test_CardValues",
        W::Join({{"actionValueCount 7"},
                 W::Table("Damage0", {10, 20, 20, 20}, {{"TotalAttackPower", {0.5f, 0.6f, 0.6f, 0.7f}}}),
                 W::Table("Damage1", {4, 0, -2, 1}, {{"TotalSpecialPower", {0.1f, 0.1f, 0.2f, 0.2f}}}),
                 W::Table("Damage2", {8, 8, 8, 8},
                          {{"BonusAttackPower", {0.1f, 0.1f, 0.1f, 0.1f}}, {"TotalMaxMana", {0.2f, 0.3f, 0.4f, 0.5f}}}),
                 W::Table("Range0", {6, 6, 6, 6}),
                 W::Table("TravelSpeed0", {20, 20, 20, 20}),
                 W::Table("AbilityCooldown", {9, 8, 7, 6}),
                 W::Table("AbilityResourceCost", {60, 65, 70, 75})}),
        {"resourceCostCount 1", "resourceCost", "\tresourceType \"Mana\"", "\tresourceValue \"AbilityResourceCost\""},
        {"descriptionSectionCount 0"})};
}

class GameInfoCardWorldActionValueRendererTest : public InfoCardAbilityWorld
{
protected:
    GameInfoCardWorldActionValueRendererTest()
        : InfoCardAbilityWorld(CardValuesAbility())
    {
        LoadStrings({{"Dmg", "Damage"},
                     {"RawSep", " of "},
                     {"Attack", "attack power"},
                     {"Special", "special power"},
                     {"Bonus", "bonus attack"},
                     {"Mana", "max mana"}});
        GameInfoCardWorldActionValueRendererDef& values = card.def.worldActionValueRendererDef;
        // This text stands between a raw percentage and the ratio's name, as in "60%", " of ",
        // "attack power". It is not queued when the bonus is calculated.
        values.ratioValueIconSeperatorWhenRaw = StringId("RawSep");
        const std::pair<WorldActionValueRatioType, const char*> names[] = {
            {WorldActionValueRatioType::TotalAttackPower, "Attack"},
            {WorldActionValueRatioType::TotalSpecialPower, "Special"},
            {WorldActionValueRatioType::BonusAttackPower, "Bonus"},
            {WorldActionValueRatioType::TotalMaxMana, "Mana"}};
        for (const auto& [type, name] : names)
        {
            // The array is indexed by the enum's numeric value, so a ratio type without an entry
            // here keeps its default name and icon.
            GameInfoCardRatioDef& ratio = values.ratioDefs[static_cast<int32_t>(type)];
            ratio.name = StringId(name);
            ratio.icon = BrushId("Icon");
            ratio.color = GameInfoCardTextColor::PhysicalDamage;
        }
        card.def.valueRangeSeperatorIcon = BrushId("Divider");
        // kRatioColor is declared further down but is already set: default member initialisers run
        // before the constructor body.
        card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::PhysicalDamage)].foreGround = kRatioColor;
        line.valueType = WorldActionValueType::Damage0;
        line.valueFormat = FloatFormat::RoundZeroDecimal;
        // A coefficient of 0.6 is shown as "60%" in this format; the calculated format below
        // applies only when the line has action parameters.
        line.rawRatioFormat = FloatFormat::PercentageZeroDecimal;
        line.calculatedRatioFormat = FloatFormat::RoundOneDecimal;
        line.label = StringId("Dmg");
    }

    static WorldActionInfoCardMathOperation Operation(WorldActionInfoCardMathOperatorType type,
                                                      WorldActionValueType operand)
    {
        WorldActionInfoCardMathOperation operation;
        operation.operatorType = type;
        operation.operandValue = operand;
        return operation;
    }

    // The line of the proxy at level against next, without parameters.
    Strings ProxyLine(int32_t level, int32_t next, bool showBelowMinimumLevel = false)
    {
        Entity* ability = Proxy("Test_CardValues");
        return Texts([&](GameInfoCardRenderer& r) {
            // A new value renderer is made for each draw, so parameters set in one draw cannot
            // leak into the next.
            GameInfoCardWorldActionValueRenderer values(r);
            values.AddAbilityValueLine(*ability, line, level, next, showBelowMinimumLevel);
        });
    }

    // The separator is drawn as an icon and never appears among the texts, so it has to be counted
    // by its brush.
    size_t SeparatorsDrawn() const { return card.recording.BrushesOf("Divider").size(); }

    const Color kRatioColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    // Capturing begins after the base class has built its world and before the constructor body,
    // so reports from the string loading and from drawing are included.
    OutputCapture output;
    WorldActionInfoCardValue line;
};
} // namespace

TEST_F(GameInfoCardWorldActionValueRendererTest, TheNextValueFollowsTheSeparatorOnlyWhenItDiffers)
{
    struct Case
    {
        const char* name;
        int32_t level;
        int32_t next;
        Strings texts;
        size_t separators;
    };
    // A next level of -1 means there is none. From level 0 to 3 the value goes from 10 to 20 and
    // the coefficient from 0.5 to 0.7, so both get a separator. From 2 to 3 the value stays 20 and
    // only the change from 0.6 to 0.7 gets one.
    const Case cases[] = {
        {"no next level: the value alone", 1, -1, {"Damage:", "20", "60%", " of ", "attack power"}, 0},
        {"equal next values and ratios: nothing more", 1, 2, {"Damage:", "20", "60%", " of ", "attack power"}, 0},
        {"both differ: each behind a separator",
         0,
         3,
         {"Damage:", "10", "20", "50%", "70%", " of ", "attack power"},
         2},
        {"only the ratio differs", 2, 3, {"Damage:", "20", "60%", "70%", " of ", "attack power"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProxyLine(c.level, c.next), c.texts);
        EXPECT_EQ(SeparatorsDrawn(), c.separators);
    }
    // Drawn again because the last case left six texts in the recording. The indices below need
    // the five-text form: label, value, ratio amount, separating text, ratio name.
    EXPECT_EQ(ProxyLine(1, 2).size(), 5u);
    ASSERT_EQ(card.recording.texts.size(), 5u);
    EXPECT_EQ(Color::ToArgb32(card.recording.texts[2].style.textDefaultColor), Color::ToArgb32(kRatioColor))
        << "the ratio's amount in its ratio kind's colour";
    // The ratio's name keeps the Info colour; only the amount in front of it takes the ratio's
    // own.
    EXPECT_EQ(Color::ToArgb32(card.recording.texts[4].style.textDefaultColor),
              Color::ToArgb32(card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::Info)].foreGround));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardWorldActionValueRendererTest, ALineBelowItsMinimumLevelIsHiddenOrShownDisabled)
{
    // Level 1 is now below the minimum and level 2 is the first that shows normally.
    line.formatVisibleMinimumLevel = 2;
    card.def.colors[static_cast<int32_t>(GameInfoCardTextColor::Disabled)].foreGround = Color(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(ProxyLine(1, -1), Strings{});
    EXPECT_EQ(ProxyLine(1, -1, true), (Strings{"Damage:", "20", "60%", " of ", "attack power"}));
    // Index 1 is the value behind the label, taken from the draw just above.
    EXPECT_EQ(Color::ToArgb32(card.recording.texts[1].style.textDefaultColor),
              Color::ToArgb32(Color(0.5f, 0.5f, 0.5f, 1.0f)));
    // Level 0 is still below the minimum of 2, so the line appears only because the last argument
    // asks for it.
    EXPECT_EQ(ProxyLine(-1, -1, true)[1], "10") << "a negative level is read as level 0";
    EXPECT_EQ(ProxyLine(2, -1), (Strings{"Damage:", "20", "60%", " of ", "attack power"}));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardWorldActionValueRendererTest, ARatioWithParametersShowsTheUnitsBonusWithoutTheRawText)
{
    Entity* unit = CreateUnit("Test_TwoSets", 0, 0);
    ASSERT_NE(unit, nullptr);
    Entity* ability = Proxy("Test_CardValues");
    const float attackPower = WorldActionLookups::CappedValue(
        WorldActionLookups::AttributeQuery(*unit->IUnit(), UnitAttributeType::AttackPower));
    // With an attack power of 0 the bonuses at both levels would be equal, and the next one would
    // be left out of the texts.
    ASSERT_GT(attackPower, 0.0f);
    const Strings texts = Texts([&](GameInfoCardRenderer& r) {
        GameInfoCardWorldActionValueRenderer values(r);
        // The two parameter sets must be created for the same levels that are passed to
        // AddAbilityValueLine below, here 0 and 3.
        ability->IAbility()->CreateActionParams(nullptr, values.params, WorldActionValueType::Invalid, unit, 0);
        ability->IAbility()->CreateActionParams(nullptr, values.nextLevelParams, WorldActionValueType::Invalid, unit,
                                                3);
        // Filling the parameter sets does not switch the line over; this flag does, so it is set
        // once both are ready.
        values.hasActionParams = true;
        values.AddAbilityValueLine(*ability, line, 0, 3, false);
    });
    // The coefficients are 0.5 at level 0 and 0.7 at level 3, so an attack power of 20 would give
    // bonuses of 10 and 14.
    EXPECT_EQ(
        texts,
        (Strings{"Damage:", "10", "20", Float::ToString(0.5f * attackPower, FloatFormat::RoundOneDecimal).GetBuffer(),
                 Float::ToString(0.7f * attackPower, FloatFormat::RoundOneDecimal).GetBuffer(), "attack power"}));
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardWorldActionValueRendererTest, EachOperatorTakesItsOperandAndDivisionByZeroOrLessGivesZero)
{
    // Damage0 is 10, 20, 20, 20 at levels 0 to 3 with a TotalAttackPower coefficient of 0.5, 0.6,
    // 0.6, 0.7; Damage1 is 4, 0, -2, 1 with a TotalSpecialPower coefficient of 0.1, 0.1, 0.2, 0.2.
    struct Case
    {
        WorldActionInfoCardMathOperatorType type;
        int32_t level;
        const char* value;
        const char* ratio;
    };
    using Op = WorldActionInfoCardMathOperatorType;
    // Add and Subtract combine value with value and coefficient with coefficient: at level 2, 20 +
    // -2 is 18 and 0.6 + 0.2 is 80%. Multiply and Divide apply the operand's value to both: at
    // level 0, 10 * 4 is 40 and 0.5 * 4 is 200%. Divide by the 0 of level 1 or the -2 of level 2
    // gives 0 for both.
    const Case cases[] = {
        {Op::Add, 0, "14", "60%"},      {Op::Add, 2, "18", "80%"},       {Op::Subtract, 0, "6", "40%"},
        {Op::Subtract, 2, "22", "40%"}, {Op::Multiply, 0, "40", "200%"}, {Op::Multiply, 1, "0", "0%"},
        {Op::Divide, 3, "20", "70%"},   {Op::Divide, 1, "0", "0%"},      {Op::Divide, 2, "0", "0%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.type)) + " at level " + std::to_string(c.level));
        // The line is shared by all cases, and operators left from an earlier one would add up:
        // Add at level 2 would give 16 instead of 18.
        line.compoundOperators.Clear();
        line.compoundOperators.PushBack(Operation(c.type, WorldActionValueType::Damage1));
        EXPECT_EQ(ProxyLine(c.level, -1), (Strings{"Damage:", c.value, c.ratio, " of ", "attack power"}));
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardWorldActionValueRendererTest, TwoRatiosShowInTheTablesOrder)
{
    line.valueType = WorldActionValueType::Damage2;
    // Damage2 is 8 at both levels and its first coefficient stays 0.1, so only the mana ratio
    // shows a next amount, 20% to 30%.
    EXPECT_EQ(ProxyLine(0, 1),
              (Strings{"Damage:", "8", "10%", " of ", "bonus attack", "20%", "30%", " of ", "max mana"}));
    EXPECT_EQ(card.recording.BrushesOf("Icon").size(), 2u) << "each ratio's icon";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardWorldActionValueRendererTest, AnInvalidLevelShowsZeroAndIsReportedOnceOverManyFrames)
{
    // Level 7 is past the last level, 3. Since each draw makes a new value renderer, the memory of
    // what was already reported has to outlive that object.
    for (int32_t frame = 0; frame < 4; ++frame)
        EXPECT_EQ(ProxyLine(7, -1), (Strings{"Damage:", "0", "0%", " of ", "attack power"}));
    // The value and the ratio are looked up separately and each reports its own miss, so four
    // frames leave two errors, the value's first.
    const Strings expected = {"GetAbilityCompoundValue has invalid level.\n\nAbility: Test_CardValues\nLevel: "
                              "7\nValueType: Damage0",
                              "Info card: the ratio TotalAttackPower has no value at level 7; 0 shown"};
    EXPECT_EQ(output.Errors(), expected);
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(GameInfoCardWorldActionValueRendererTest, ALevelOutsideTheOperandTableReadsZeroReportedOnce)
{
    // FixedTwo holds a value at every action level; Damage1 only the ability's four.
    line.valueType = WorldActionValueType::FixedTwo;
    // At level 4 the operand counts as 0 and the line shows 2 + 0. FixedTwo brings no ratio, so
    // nothing follows the value.
    line.compoundOperators.PushBack(Operation(WorldActionInfoCardMathOperatorType::Add, WorldActionValueType::Damage1));
    for (int32_t frame = 0; frame < 3; ++frame)
        EXPECT_EQ(ProxyLine(4, -1), (Strings{"Damage:", "2"}));
    // Only the operand is reported, because the line's own value exists at this level.
    EXPECT_EQ(output.Errors(), Strings{"Info card: the operand Damage1 has no value at level 4; 0 shown"});
    EXPECT_TRUE(output.Asserts().empty());
}
