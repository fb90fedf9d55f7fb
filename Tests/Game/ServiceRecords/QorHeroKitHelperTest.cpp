/*
 * Pins down how the hero kit helper cuts, checks and compares a kit's attribute points, gear names
 * and item guides. Tests build small kits from plain standard vectors, run one helper on them and
 * turn the result back into vectors to compare. Gear rules need goods to look up, so those tests
 * first write goods of known cost into the world's constants, which live as long as the systems
 * object in the test. An OutputCapture in most gear tests separates silent refusals from those
 * that report an error or an assertion. Table rows run under SCOPED_TRACE, so a failure names its
 * row.
 */
#include "Game/ServiceRecords/QorHeroKitHelper.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

DynamicVector<int32_t> Points(const std::vector<int32_t>& values)
{
    DynamicVector<int32_t> points;
    for (const int32_t value : values)
        points.PushBack(value);
    return points;
}

// Copies into a standard vector so that EXPECT_EQ compares whole lists and prints both when they
// differ.
std::vector<int32_t> Values(const DynamicVector<int32_t>& points)
{
    return std::vector<int32_t>(points.begin(), points.end());
}

// An empty slot becomes an empty string rather than being left out, so a comparison checks which
// slot a gear sits in as well as its name.
Strings Names(const Qor::HeroKit& kit)
{
    Strings names;
    for (const DynamicString& name : kit.gearNames)
        names.emplace_back(static_cast<const char*>(name));
    return names;
}
}

// Points are granted from the front until the budget is used up. With {5, 5, 5} within 12 the
// first two take 10 and the third gets the 2 that remain. Points past the budget become 0 but keep
// their place, so the list never gets shorter. The row with INT32_MAX would overflow a plain
// 32-bit sum of its points.
TEST(QorHeroKitHelperTest, AttributePointsAreCutToTheBudgetLeftInOrder)
{
    struct Case
    {
        std::vector<int32_t> source;
        int32_t maxTotalPoints;
        std::vector<int32_t> kept;
        // True when at least one kept point differs from its source, which includes a negative
        // point raised to 0.
        bool cut;
    };
    const Case cases[] = {
        {{1, 2, 3}, 10, {1, 2, 3}, false},
        {{1, 2, 3}, 6, {1, 2, 3}, false},
        {{5, 5, 5}, 12, {5, 5, 2}, true},
        {{5, 5, 5, 5}, 10, {5, 5, 0, 0}, true},
        {{3}, 0, {0}, true},
        {{INT32_MAX, 1}, 5, {5, 0}, true},
        {{}, 5, {}, false},
        // A negative point from a peer neither stays nor frees budget for the points after it.
        {{-4, 6, 6}, 8, {0, 6, 2}, true},
        {{INT32_MIN, 9}, 9, {0, 9}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.source) + " within " + std::to_string(c.maxTotalPoints));
        // Starts with five sevens, more entries than the longest source has, so anything the
        // helper fails to replace shows up in the result.
        DynamicVector<int32_t> destination = Points({7, 7, 7, 7, 7});
        EXPECT_EQ(c.cut, QorHeroKitHelper::ClampAttributePoints(Points(c.source), c.maxTotalPoints, destination));
        EXPECT_EQ(c.kept, Values(destination));
    }
}

TEST(QorHeroKitHelperTest, GearStaysOnlyWhileItsCostFitsTheGearBudgetLeft)
{
    // Must exist before the goods are added, and has to outlive the calls below that look costs up
    // by gear name.
    ScopedWorldSystems systems;
    GoodLibrary& goods = systems.EntitySystems().Constants().goods;
    for (const auto& [name, cost] : {std::pair{"HeroGear-Cheap", 1}, std::pair{"HeroGear-Dear", 3}})
    {
        GoodDef& good = goods.good.PushBack();
        good.goodType = Qor::GoodType::HeroGear;
        good.goodName = name;
        good.heroGear.pointCost = cost;
    }

    OutputCapture capture;
    Qor::HeroKit kit;
    // The points add up to 4 and the gear to 3 + 1 + 1 = 5, so the budgets 4 and 5 in the first
    // call are met exactly and nothing may be cut. The same cheap gear stands in two slots on
    // purpose: this helper looks at cost only and leaves duplicates alone.
    kit.attributePoints = Points({2, 2});
    for (const char* name : {"HeroGear-Dear", "", "HeroGear-Cheap", "HeroGear-Cheap"})
        kit.gearNames.PushBack().Append(name);
    EXPECT_FALSE(QorHeroKitHelper::LimitToBudgets(kit, 4, 5));
    EXPECT_EQ(Strings({"HeroGear-Dear", "", "HeroGear-Cheap", "HeroGear-Cheap"}), Names(kit));
    EXPECT_TRUE(capture.IsClean());

    // The first gear takes the whole budget; the later ones no longer fit, an unknown one never.
    Qor::HeroKit over = kit;
    // Slot 1 was empty, so appending gives it exactly this name. The capture was clean up to here,
    // so the one error expected below can come only from this lookup.
    over.gearNames[1].Append("HeroGear-Missing");
    // The dear gear costs 3 and leaves 0 of 3, so both cheap ones at cost 1 are emptied. Slots are
    // blanked in place, not removed.
    EXPECT_TRUE(QorHeroKitHelper::LimitToBudgets(over, 4, 3));
    EXPECT_EQ(Strings({"HeroGear-Dear", "", "", ""}), Names(over));
    EXPECT_EQ(std::vector<int32_t>({2, 2}), Values(over.attributePoints));
    EXPECT_EQ(Strings{"Good not found { GoodType:HeroGear , GoodName:HeroGear-Missing }"}, capture.Errors());

    // Points alone can be cut too.
    Qor::HeroKit points = kit;
    // A budget of 3 for {2, 2} leaves 1 for the second point, while the gear total of 5 still fits
    // and must come through untouched.
    EXPECT_TRUE(QorHeroKitHelper::LimitToBudgets(points, 3, 5));
    EXPECT_EQ(std::vector<int32_t>({2, 1}), Values(points.attributePoints));
    EXPECT_EQ(Names(kit), Names(points));
}

namespace
{
// Append adds to the text already there, so the old value has to be cleared first.
void Set(DynamicString& text, const char* value)
{
    text.Clear();
    text.Append(value);
}

// Each string in gear becomes one slot in the same order. Pass "" for an empty slot, since the
// slot index matters to several helpers.
Qor::HeroKit Kit(const char* heroName, const std::vector<int32_t>& points, const Strings& gear)
{
    Qor::HeroKit kit;
    Set(kit.heroName, heroName);
    kit.attributePoints = Points(points);
    for (const std::string& name : gear)
        kit.gearNames.PushBack().Append(name.c_str());
    return kit;
}

DynamicVector<DynamicString> Texts(const Strings& names)
{
    DynamicVector<DynamicString> texts;
    for (const std::string& name : names)
        texts.PushBack().Append(name.c_str());
    return texts;
}

Strings Names(const DynamicVector<DynamicString>& texts)
{
    Strings names;
    for (const DynamicString& text : texts)
        names.emplace_back(static_cast<const char*>(text));
    return names;
}

// The shipped data with four gear goods of the test's own beside the shipped goods.
class GearGoods
{
public:
    // Each good differs in the one rule it is there to test: cost, hero or constraint. The
    // exclusive name hero_marrowind is in lower case, while the kits use Hero_Marrowind, so
    // equipping it shows that this match ignores case. HeroGear-Unmeetable carries the Invalid
    // constraint, which no hero in the tests satisfies.
    GearGoods()
    {
        Add("HeroGear-Cheap", 1, "", HeroGearConstraint::Invalid, false);
        Add("HeroGear-Dear", 3, "", HeroGearConstraint::Invalid, false);
        Add("HeroGear-Marrowind", 1, "hero_marrowind", HeroGearConstraint::Invalid, false);
        Add("HeroGear-Sedgeborn", 1, "Hero_Sedgeborn", HeroGearConstraint::Invalid, false);
        Add("HeroGear-Mana", 1, "", HeroGearConstraint::MustHaveMana, true);
        Add("HeroGear-Unmeetable", 1, "", HeroGearConstraint::Invalid, true);
    }

    // Hands out the live constants, so limits a test writes here are the ones the helper reads
    // afterwards.
    HeroKitsConstData& Limits() { return systems.EntitySystems().Constants().heroKits; }

private:
    // The constraint argument counts only when constrained is true; otherwise the good has an
    // empty constraint list and any hero passes that check.
    void Add(const char* name, int32_t cost, const char* heroName, HeroGearConstraint constraint, bool constrained)
    {
        GoodDef& good = systems.EntitySystems().Constants().goods.good.PushBack();
        good.goodType = Qor::GoodType::HeroGear;
        good.goodName = name;
        good.heroGear.pointCost = cost;
        good.heroGear.exclusiveHeroName = heroName;
        if (constrained)
            good.heroGear.constraint.PushBack(constraint);
    }

    // Members are built before the constructor body runs, so the constants are ready when Add
    // first writes to them.
    ScopedWorldSystems systems;
};
}

TEST(QorHeroKitHelperTest, KitsAreEqualOnlyWhenEveryFieldIs)
{
    // Fills every field with something, because a change can only be noticed in a field or list
    // that has content to differ from.
    Qor::HeroKit base = Kit("Hero_Marrowind", {1, 2}, {"HeroGear-Cheap", ""});
    base.pageIndex = 1;
    Qor::ItemGuide& guide = base.itemGuides.PushBack();
    Set(guide.guideName, "Guide");
    guide.itemNames.PushBack().Append("Item_IronBlade");

    struct Case
    {
        const char* change;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*apply)(Qor::HeroKit&);
    };
    // Each row changes a single field of the kit. The hero name differs only in the case of one
    // letter, so equality is case-sensitive, unlike the match of a gear's exclusive hero.
    const Case cases[] = {
        {"hero name", [](Qor::HeroKit& k) { Set(k.heroName, "Hero_marrowind"); }},
        {"page index", [](Qor::HeroKit& k) { k.pageIndex = 2; }},
        {"a point", [](Qor::HeroKit& k) { k.attributePoints[1] = 3; }},
        {"a point more", [](Qor::HeroKit& k) { k.attributePoints.PushBack(0); }},
        {"a gear name", [](Qor::HeroKit& k) { k.gearNames[1].Append("HeroGear-Dear"); }},
        {"a gear slot fewer", [](Qor::HeroKit& k) { k.gearNames.PopBack(); }},
        {"a guide name", [](Qor::HeroKit& k) { Set(k.itemGuides[0].guideName, "Other"); }},
        {"a guide's item", [](Qor::HeroKit& k) { Set(k.itemGuides[0].itemNames[0], "Item_MarshTonic"); }},
        {"a guide fewer", [](Qor::HeroKit& k) { k.itemGuides.Clear(); }},
    };
    // Compares with a copy, so equality has to come from the contents and not from being the same
    // object.
    EXPECT_TRUE(QorHeroKitHelper::AreHeroKitsEqual(base, Qor::HeroKit(base)));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        Qor::HeroKit changed = base;
        c.apply(changed);
        // Asked both ways round, so a list that is longer on one side is noticed whether it
        // belongs to the first or the second kit.
        EXPECT_FALSE(QorHeroKitHelper::AreHeroKitsEqual(base, changed));
        EXPECT_FALSE(QorHeroKitHelper::AreHeroKitsEqual(changed, base));
    }
}

TEST(QorHeroKitHelperTest, AddablePointsAreHeldByTheAttributeTheBudgetAndTheRequest)
{
    struct Case
    {
        std::vector<int32_t> points;
        int32_t attributeIndex;
        int32_t maxTotalPoints;
        int32_t requested;
        int32_t addable;
    };
    // The result is the smallest of three amounts: 10 less the attribute's points, the budget less
    // all points, and the request. For {8, 0, 1} with a budget of 12, 12 - 9 = 3 is left, but
    // attribute 0 has room for only 2. The last row goes far below the 32-bit range and must stop
    // at INT32_MIN, so the result can be negative when a kit is over budget.
    const Case cases[] = {
        {{10}, 0, 30, 5, 0},      // the attribute is full
        {{8, 0, 1}, 0, 12, 5, 2}, // 2 left on the attribute, 3 in the budget
        {{8, 0, 1}, 1, 12, 5, 3}, // the budget holds it to 3
        {{8, 0, 1}, 1, 30, 1, 1}, // the request
        {{1}, 8, 30, 20, 10},     // beyond the list the attribute holds nothing yet
        {{}, 0, 0, 4, 0},         // no budget
        {{INT32_MAX, INT32_MAX}, 2, INT32_MIN, 1, INT32_MIN},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.points) + " at " + std::to_string(c.attributeIndex));
        const Qor::HeroKit kit = Kit("Hero_Marrowind", c.points, {});
        EXPECT_EQ(c.addable,
                  QorHeroKitHelper::GetAddableAttributePoints(kit, c.attributeIndex, c.maxTotalPoints, c.requested));
    }
    EXPECT_TRUE(capture.IsClean());

    // Index 8 was accepted above even though the list was shorter; 9 and -1 lie outside the nine
    // attributes. Each returns 0 and asserts once.
    const Qor::HeroKit kit = Kit("Hero_Marrowind", {1}, {});
    EXPECT_EQ(0, QorHeroKitHelper::GetAddableAttributePoints(kit, 9, 30, 1));
    EXPECT_EQ(0, QorHeroKitHelper::GetAddableAttributePoints(kit, -1, 30, 1));
    EXPECT_EQ(2u, capture.Asserts().size());
}

// The second argument of GetGearPointTotal is a slot to leave out, and -1 leaves out none. The
// slots cost 3, 0, 1 and 1: 5 in all, 2 without slot 0 and 4 without slot 3.
TEST(QorHeroKitHelperTest, GearTotalsAndDuplicatesCountTheNamedSlots)
{
    GearGoods goods;
    OutputCapture capture;
    const Qor::HeroKit kit = Kit("Hero_Marrowind", {}, {"HeroGear-Dear", "", "HeroGear-Cheap", "HeroGear-Cheap"});
    EXPECT_EQ(5, QorHeroKitHelper::GetGearPointTotal(kit, -1));
    EXPECT_EQ(2, QorHeroKitHelper::GetGearPointTotal(kit, 0));
    EXPECT_EQ(4, QorHeroKitHelper::GetGearPointTotal(kit, 3));
    EXPECT_TRUE(QorHeroKitHelper::HasDuplicateGear(kit, "HeroGear-Cheap"));
    EXPECT_FALSE(QorHeroKitHelper::HasDuplicateGear(kit, "HeroGear-Dear"));
    EXPECT_FALSE(QorHeroKitHelper::IsGearEmpty(kit));
    EXPECT_TRUE(QorHeroKitHelper::IsGearEmpty(Kit("Hero_Marrowind", {}, {"", ""})));
    EXPECT_TRUE(QorHeroKitHelper::IsGearEmpty(Kit("Hero_Marrowind", {}, {})));
    EXPECT_TRUE(capture.IsClean());

    // HasDuplicateGear expects a name that is in the kit. For one that is not, it asserts and
    // answers false, so callers should ask only about gear already equipped.
    EXPECT_FALSE(QorHeroKitHelper::HasDuplicateGear(kit, "HeroGear-Mana"));
    EXPECT_EQ(Strings{"gearCount >= 1"}, capture.Asserts());
    // Drops the assertion just checked, so the last check sees only what the unknown name reports.
    capture.Clear();
    // An unknown name counts nothing, with the library's report.
    EXPECT_EQ(3,
              QorHeroKitHelper::GetGearPointTotal(Kit("Hero_Marrowind", {}, {"HeroGear-Lost", "HeroGear-Dear"}), -1));
    EXPECT_FALSE(capture.IsClean());
}

TEST(QorHeroKitHelperTest, GearIsEquippedOnlyWhenItFitsIsUniqueAndSuitsTheHero)
{
    GearGoods goods;
    struct Case
    {
        const char* heroName;
        Strings gear;
        int32_t gearIndex;
        const char* gearName;
        int32_t maxGearPoints;
        bool canEquip;
        // Whether the helper logs or asserts anything. Ordinary refusals are silent: too dear,
        // already equipped, wrong hero, unmet constraint. A slot outside the kit, an unknown gear
        // or an unknown hero is reported.
        bool reported;
    };
    // The new gear's cost is added to that of the other slots: 3 + 1 fits a budget of 4 but not 3.
    // Clearing a slot with an empty name is allowed even with a budget of 0, although the gear
    // that stays costs 3.
    const Case cases[] = {
        {"Hero_Marrowind", {"HeroGear-Dear", "", "", ""}, 1, "", 0, true, false},
        {"Hero_Marrowind", {"HeroGear-Dear", "", "", ""}, 1, "HeroGear-Cheap", 4, true, false},
        {"Hero_Marrowind", {"HeroGear-Dear", "", "", ""}, 1, "HeroGear-Cheap", 3, false, false},
        // The slot's own gear is not counted against the one that replaces it.
        {"Hero_Marrowind", {"HeroGear-Dear", "", "", ""}, 0, "HeroGear-Dear", 3, true, false},
        {"Hero_Marrowind", {"HeroGear-Cheap", "", "", ""}, 1, "HeroGear-Cheap", 4, false, false},
        {"Hero_Marrowind", {"", "", "", ""}, 4, "HeroGear-Cheap", 4, false, true},
        {"Hero_Marrowind", {"", "", "", ""}, -1, "HeroGear-Cheap", 4, false, true},
        {"Hero_Marrowind", {"", "", "", ""}, 0, "HeroGear-Lost", 4, false, true},
        {"Hero_Marrowind", {"", "", "", ""}, 0, "HeroGear-Marrowind", 4, true, false},
        {"Hero_Marrowind", {"", "", "", ""}, 0, "HeroGear-Sedgeborn", 4, false, false},
        {"Hero_Marrowind", {"", "", "", ""}, 0, "HeroGear-Mana", 4, true, false},
        {"Hero_Marrowind", {"", "", "", ""}, 0, "HeroGear-Unmeetable", 4, false, false},
        {"Hero_Nobody", {"", "", "", ""}, 0, "HeroGear-Cheap", 4, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.gearName) + " in slot " + std::to_string(c.gearIndex) + " of " + c.heroName);
        // A fresh capture for each row, so a report from one row cannot count for the next.
        OutputCapture capture;
        EXPECT_EQ(c.canEquip, QorHeroKitHelper::CanEquipGear(Kit(c.heroName, {}, c.gear), c.gearIndex, c.gearName,
                                                             c.maxGearPoints));
        EXPECT_EQ(c.reported, !capture.IsClean());
    }
}

TEST(QorHeroKitHelperTest, ValidatedGearLosesDuplicatesUnknownDearAndUnownedNames)
{
    GearGoods goods;
    // HeroGear-Marrowind is left out, so it is the one that falls when ownership is required.
    // Passing nullptr instead of the list skips that check.
    const DynamicVector<DynamicString> owned = Texts({"HeroGear-Cheap", "HeroGear-Dear", "HeroGear-Mana"});
    struct Case
    {
        Strings source;
        int32_t maxPerItem;
        bool requireOwned;
        Strings kept;
        bool cleared;
    };
    // A duplicated gear loses all its copies, not just the later ones, so Cheap, Mana, Cheap keeps
    // only Mana. Emptied slots stay in place and the others do not move up.
    const Case cases[] = {
        {{"HeroGear-Dear", "", "HeroGear-Cheap"}, 3, true, {"HeroGear-Dear", "", "HeroGear-Cheap"}, false},
        {{"HeroGear-Cheap", "HeroGear-Mana", "HeroGear-Cheap"}, 3, false, {"", "HeroGear-Mana", ""}, true},
        {{"HeroGear-Dear", "HeroGear-Cheap"}, 2, false, {"", "HeroGear-Cheap"}, true},
        {{"HeroGear-Marrowind", "HeroGear-Cheap"}, 3, true, {"", "HeroGear-Cheap"}, true},
        {{"HeroGear-Marrowind", "HeroGear-Cheap"}, 3, false, {"HeroGear-Marrowind", "HeroGear-Cheap"}, false},
        // Unlike a budget, the limit holds each gear alone: together they may cost more.
        {{"HeroGear-Dear", "HeroGear-Dear"}, 3, true, {"", ""}, true},
        {{"HeroGear-Dear", "HeroGear-Cheap", "HeroGear-Mana"},
         3,
         true,
         {"HeroGear-Dear", "HeroGear-Cheap", "HeroGear-Mana"},
         false},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.source));
        // Holds more slots than any source, all with text, so names left from an earlier use of
        // the destination would show.
        DynamicVector<DynamicString> destination = Texts({"left over", "left over", "left over", "left over"});
        EXPECT_EQ(c.cleared, QorHeroKitHelper::ValidateGear(Texts(c.source), c.maxPerItem,
                                                            c.requireOwned ? &owned : nullptr, destination));
        EXPECT_EQ(c.kept, Names(destination));
    }
    EXPECT_TRUE(capture.IsClean());

    DynamicVector<DynamicString> destination;
    // An unknown name is cleared even when ownership is not checked, and the lookup reports it
    // once.
    EXPECT_TRUE(QorHeroKitHelper::ValidateGear(Texts({"HeroGear-Lost"}), 3, nullptr, destination));
    EXPECT_EQ(Strings{""}, Names(destination));
    EXPECT_EQ(Strings{"Good not found { GoodType:HeroGear , GoodName:HeroGear-Lost }"}, capture.Errors());
}

TEST(QorHeroKitHelperTest, SanitizedKitKeepsItsGuidesAndHoldsAtMostNinePointsAndFourGear)
{
    GearGoods goods;
    const DynamicVector<DynamicString> owned = Texts({"HeroGear-Cheap", "HeroGear-Dear"});
    Qor::HeroKit source = Kit("Hero_Marrowind", {1, 1, 1}, {"HeroGear-Dear", "", "", "HeroGear-Cheap"});
    source.pageIndex = 2;
    Set(source.itemGuides.PushBack().guideName, "Guide");

    OutputCapture capture;
    Qor::HeroKit sanitized;
    // The points add up to 3 and the dearest gear costs 3, so both limits are just met. Nothing
    // changes, and the copy equals the source with its page index and guide.
    EXPECT_FALSE(QorHeroKitHelper::SanitizeHeroKit(source, 3, 3, &owned, sanitized));
    EXPECT_TRUE(QorHeroKitHelper::AreHeroKitsEqual(source, sanitized));
    // The same destination is used again for each call, so every call has to replace what the one
    // before left in it.
    EXPECT_TRUE(QorHeroKitHelper::SanitizeHeroKit(source, 2, 3, &owned, sanitized));
    EXPECT_EQ(std::vector<int32_t>({1, 1, 0}), Values(sanitized.attributePoints));
    EXPECT_TRUE(QorHeroKitHelper::SanitizeHeroKit(source, 3, 1, &owned, sanitized));
    EXPECT_EQ(Strings({"", "", "", "HeroGear-Cheap"}), Names(sanitized));
    EXPECT_TRUE(capture.IsClean());

    // The service may list any number of either; the kit keeps the first nine and four.
    Qor::HeroKit longLists = Kit("Hero_Marrowind", std::vector<int32_t>(12, 0),
                                 {"", "", "", "HeroGear-Cheap", "HeroGear-Dear", "HeroGear-Dear"});
    // Returns true although all points are 0 and within budget: cutting a list to its longest
    // allowed length counts as a change too. The two dear gears stand in slots 4 and 5, so they
    // fall away before the duplicate rule could matter.
    EXPECT_TRUE(QorHeroKitHelper::SanitizeHeroKit(longLists, 30, 3, &owned, sanitized));
    EXPECT_EQ(std::vector<int32_t>(9, 0), Values(sanitized.attributePoints));
    EXPECT_EQ(Strings({"", "", "", "HeroGear-Cheap"}), Names(sanitized));
    EXPECT_EQ(Strings({"Hero kit lists 12 attribute points; a kit holds at most 9",
                       "Hero kit lists 6 gear names; a kit holds at most 4"}),
              capture.Errors());
}

TEST(QorHeroKitHelperTest, LevelMaximaFollowTheHeroKitConstants)
{
    GearGoods goods;
    goods.Limits().totalMaxAttributePoints = 30;
    goods.Limits().accountLevelsPerGearPoint = 4;
    goods.Limits().totalMaxGearPoints = 6;
    struct Case
    {
        int32_t level;
        int32_t attributePoints;
        int32_t gearPoints;
    };
    // Levels count from 0, so level 10 gives 11 points. Gear points are that number divided by 4,
    // rounded down: 11 / 4 = 2. Both stop at their maximum; level 29 would give 30 / 4 = 7 but is
    // held to 6. Adding 1 to INT32_MAX must not overflow, and level -1 gives nothing.
    const Case cases[] = {
        {0, 1, 0}, {2, 3, 0}, {3, 4, 1}, {10, 11, 2}, {29, 30, 6}, {40, 30, 6}, {-1, 0, 0}, {INT32_MAX, 30, 6},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.attributePoints, QorHeroKitHelper::GetMaxAttributePoints(c.level));
        EXPECT_EQ(c.gearPoints, QorHeroKitHelper::GetMaxGearPoints(c.level));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(QorHeroKitHelperTest, DefaultItemGuidesAreTheHeroUnitsGuidesInOrder)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    DynamicVector<Qor::ItemGuide> guides;
    QorHeroKitHelper::GetDefaultItemGuides("Hero_Marrowind", guides);
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(4, guides.Count());
    EXPECT_STREQ("ItemGuide_Marrowind_Name", guides[0].guideName);
    EXPECT_EQ(Strings({"Item_IronBlade", "Item_MarshTonic"}), Names(guides[0].itemNames));
    EXPECT_EQ(Strings({"Item_WayfarerBoots"}), Names(guides[1].itemNames));

    EntityDefId heroId;
    heroId.SetName("Hero_Sedgeborn");
    // Fills the same list again. The count stays 4 instead of growing to 8, so the call replaces
    // the old guides.
    QorHeroKitHelper::GetDefaultItemGuides(heroId, guides);
    ASSERT_EQ(4, guides.Count());
    EXPECT_EQ(Strings({"Item_ThornGuard", "Item_MarshTonic"}), Names(guides[0].itemNames));
    EXPECT_TRUE(capture.IsClean());

    // An empty hero name is a valid question with an empty answer and no report. An unknown one
    // also empties the list; whether it reports anything is not checked here.
    QorHeroKitHelper::GetDefaultItemGuides("", guides);
    EXPECT_EQ(0, guides.Count());
    EXPECT_TRUE(capture.IsClean());
    QorHeroKitHelper::GetDefaultItemGuides("Hero_Nobody", guides);
    EXPECT_EQ(0, guides.Count());
}
