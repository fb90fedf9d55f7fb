// The hero kit cards on the shipped constants, by the texts they queue with the colour each was
// given: the totals against no maximum, a maximum above and one met, the hint below and at the
// game's total, gear lines with their costs skipping empty slots, the
// attribute lines of the slots with points in slot order, one attribute with no points, with equal
// and with compared points and of a type no slot raises, the whole kit under its quick icon, and
// both passes of a card alike without an allocation.
#include "Game/Window/InfoCard/GameInfoCardHeroKitRenderer.h"

#include "Core/Render/Paint/PaintText.h"
#include "Core/Type/Float.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/InfoCard/GameInfoCardHeroKitRendererDef.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/WorldConst.h"
#include "Support/InfoCardColorTags.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using KitLine = InfoCardColorTags::Line;
using KitLines = InfoCardColorTags::Lines;

// Each test fills kit, calls Draw with the renderer calls it is about, and compares the returned
// pairs of text and colour name. The bed lives for the whole suite, while kit and output are new
// for each test, so points and gear set in one test do not reach the next.
class GameInfoCardHeroKitRendererTest : public testing::Test
{
protected:
    // One card for the suite, as for the world: the shared constants' icons keep the brushes they
    // resolved, and a brush system of the next test's could reuse the generation they were
    // resolved in.
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        // Brushes() reads the icons out of g_worldConst, so the world has to be started before the
        // bed is built.
        bed = std::make_unique<InfoCardTestBed>(Brushes());
    }
    static void TearDownTestSuite()
    {
        bed.reset();
        SharedHighmoorWorld::Stop();
    }

    // Runs before each test and writes the texts and the card's definition anew, because card
    // refers to the suite's one bed and would otherwise keep whatever an earlier test left there.
    GameInfoCardHeroKitRendererTest()
    {
        std::vector<std::pair<std::string, std::string>> texts = ShippedEnglishStrings();
        for (const auto& text :
             std::vector<std::pair<std::string, std::string>>{{"LabelFormat", "{0}:"},
                                                              {"KitTitle", "Kit {0}"},
                                                              {"GearTitle", "Gear points"},
                                                              {"Gear", "Gear"},
                                                              {"Used", "{0} / {1}"},
                                                              {"AttributeTitle", "Attribute points"},
                                                              {"Points", "Points"},
                                                              {"MoreGear", "More gear later"},
                                                              {"MoreAttributes", "More points later"},
                                                              {"LowLevel", "Extra points"},
                                                              {"LowLevelDesc", "For new players"}})
            texts.push_back(text);
        card.strings.LoadTable(texts);
        card.def.labelFormat = StringId("LabelFormat");
        card.def.valueRangeSeperatorIcon = BrushId("Separator");
        card.def.valueRangeSeperatorIconSize = Size(8, 8);
        GameInfoCardHeroKitRendererDef& def = card.def.heroKitRendererDef;
        def.heroKitTitleWithPageIndexFormat = StringId("KitTitle");
        def.gearPointsTitle = StringId("GearTitle");
        def.gearPointsLabel = StringId("Gear");
        // Gear and attribute totals share one format: 10 used of 12 becomes "10 / 12". A total
        // without a maximum reads just "12".
        def.gearPointsValueFormat = StringId("Used");
        def.attributePointsTitle = StringId("AttributeTitle");
        def.attributePointsLabel = StringId("Points");
        def.attributePointsValueFormat = StringId("Used");
        def.maxGearPointsCanBeIncreasedDesc = StringId("MoreGear");
        def.maxAttributePointsCanBeIncreasedDesc = StringId("MoreAttributes");
        def.lowLevelPlayerPointsLabel = StringId("LowLevel");
        def.lowLevelPlayerPointsDescription = StringId("LowLevelDesc");
        HeroKitAttributeBarsRenderData& icon = def.heroKitQuickIconRenderData;
        icon.underlay = BrushId("KitUnderlay");
        icon.underlayLayout = WholeAreaLayout();
        for (int32_t bar = 0; bar < kHeroKitAttributeBarTypeCount; ++bar)
        {
            icon.pipBarDatas[bar].layout = WholeAreaLayout();
            PipBarRenderData& pips = icon.pipBarDatas[bar].barRenderData;
            pips.underlayLayout = pips.pipsLayout = pips.overlayLayout = WholeAreaLayout();
        }
        // Tagging comes last, when the definition is filled in; Draw relies on it to turn each
        // queued colour back into a name such as "Label" or "Negative".
        InfoCardColorTags::Tag(card.def);
    }

    static const HeroKitsConstData& Kits() { return g_worldConst->heroKits; }
    // The test's own brushes, the shipped attribute icons and the gear item's icon.
    static std::vector<std::string> Brushes()
    {
        std::vector<std::string> names = {"KitUnderlay", "Separator", "EntityIcon_Item-HeroGear-Bonecarver"};
        for (int32_t type = 0; type < kUnitAttributeTypeCount; ++type)
        {
            const BrushId& icon = g_worldConst->userInterface.unitStatDatas[type].icon;
            if (!icon.IsEmpty())
                names.emplace_back(icon.GetName());
        }
        return names;
    }
    // The shipped name of the attribute of kit slot i.
    static std::string SlotName(int32_t slot)
    {
        // A kit slot and an attribute type are two different indexes: the slot leads to the type,
        // and the type is what unitStatDatas is indexed by.
        const int32_t type = static_cast<int32_t>(Kits().attribute[slot].type);
        return g_worldConst->userInterface.unitStatDatas[type].nameString.GetText();
    }

    // Each queued text with the name of its colour.
    KitLines Draw(const std::function<void(GameInfoCardHeroKitRenderer&)>& fill)
    {
        card.Draw(
            [&](GameInfoCardRenderer& r) {
                // The renderer is made inside the callback, so each run of it starts from a fresh
                // object over the fixture's kit; a test must therefore fill kit before it calls
                // Draw.
                GameInfoCardHeroKitRenderer cards(r, kit);
                fill(cards);
            },
            Rect(0, 0, 600, 1400));
        return InfoCardColorTags::Of(card.recording);
    }

    static inline std::unique_ptr<InfoCardTestBed> bed;
    InfoCardTestBed& card = *bed;
    PlayerSlotHeroKit kit;
    OutputCapture output;
};
} // namespace

// Puts all points into slot 0, so the slot's own line must repeat the total and only the maximum
// changes what surrounds it.
TEST_F(GameInfoCardHeroKitRendererTest, TheAttributeTotalIsMeasuredAgainstTheMaximumWithTheHintOnlyBelowTheGames)
{
    // The last case uses 30 as the maximum that can grow no further, so a changed constant stops
    // the test here instead of failing in a puzzling way below.
    ASSERT_EQ(Kits().totalMaxAttributePoints, 30);
    struct Case
    {
        const char* name;
        int32_t points;
        // -1 stands for no maximum: the total is then a bare number in the neutral colour.
        int32_t maximum;
        KitLine total;
        bool hasHint;
    };
    // The colour turns on points against maximum: 10 of 12 falls short and is Negative, while 12
    // and 13 of 12 are both Positive. The hint turns on the maximum alone: 12 is below the game's
    // 30 and gets it, 30 is not, whatever the points.
    const Case cases[] = {
        {"no maximum", 12, -1, {"12", "Info"}, false},
        {"10 of 12", 10, 12, {"10 / 12", "Negative"}, true},
        {"12 of 12", 12, 12, {"12 / 12", "Positive"}, true},
        {"more than the maximum", 13, 12, {"13 / 12", "Positive"}, true},
        {"a maximum at the game's total", 12, 30, {"12 / 30", "Negative"}, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        kit = PlayerSlotHeroKit();
        kit._attributePoints[0] = each.points;
        const KitLines lines = Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderAttributePoints(each.maximum); });
        KitLines expected = {{"Attribute points", "?"}, {"Points:", "Label"}, each.total};
        if (each.hasHint)
            expected.emplace_back("More points later", "Description");
        expected.emplace_back(SlotName(0) + ":", "Label");
        expected.emplace_back(std::to_string(each.points), "Info");
        EXPECT_EQ(lines, expected);
        // The block other cards call never shows the hint.
        const KitLines block = Draw([&](GameInfoCardHeroKitRenderer& c) { c.AddAttributeLines(each.maximum, false); });
        // Of the full card's lines the block lacks the title and, where there was one, the hint: 6
        // - 1 - 1 = 4 with a hint and 5 - 1 = 4 without.
        EXPECT_EQ(block.size(), expected.size() - 1 - (each.hasHint ? 1 : 0));
    }
    // The message is only evaluated when the check fails, so Reports()[0] is not read from an
    // empty list.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// Slots 2 and 5 give 3 + 4 = 7 for the total, and the slots without points between and around them
// must leave no line.
TEST_F(GameInfoCardHeroKitRendererTest, AttributeLinesFollowTheSlotsWithPoints)
{
    kit._attributePoints[2] = 3;
    kit._attributePoints[5] = 4;
    const KitLines lines = Draw([&](GameInfoCardHeroKitRenderer& c) { c.AddAttributeLines(-1, false); });
    EXPECT_EQ(lines, (KitLines{{"Points:", "Label"},
                               {"7", "Info"},
                               {SlotName(2) + ":", "Label"},
                               {"3", "Info"},
                               {SlotName(5) + ":", "Label"},
                               {"4", "Info"}}));
}

TEST_F(GameInfoCardHeroKitRendererTest, GearLinesShowEachGearWithItsCostAndSkipEmptySlots)
{
    kit._gearDefIds[0].SetName("Item-HeroGear-Bonecarver");
    // Stops the test if the name is not known, as the next lines dereference the item definition
    // found by this id.
    ASSERT_TRUE(kit._gearDefIds[0].IsValid());
    const std::string gearName = IItemDef::Of(kit._gearDefIds[0])->name.GetText();
    const std::string gearDescription = IItemDef::Of(kit._gearDefIds[0])->description.GetText();
    // One gear with a cost of 2 gives both the 2 in the total and the 2 on its own line. Name and
    // description come from the shipped item, but the cost is written out, so a new cost in the
    // data has to be followed here.
    EXPECT_EQ(Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderGearPoints(6); }),
              (KitLines{{"Gear points", "?"},
                        {"Gear:", "Label"},
                        {"2 / 6", "Negative"},
                        {gearName + ":", "Label"},
                        {"2", "Info"},
                        {gearDescription, "Description"}}))
        << "three empty slots add nothing; at the game's maximum no hint";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

// Draws the same attribute with 0 and 0, 3 and 3, and 3 and 5 points: the second number only shows
// when it differs from the first.
TEST_F(GameInfoCardHeroKitRendererTest, OneAttributeShowsItsPointsItsValueWhenThereArePointsAndItsDescription)
{
    const UnitAttributeType type = Kits().attribute[0].type;
    const int32_t typeIndex = static_cast<int32_t>(type);
    const std::string name = g_worldConst->userInterface.unitStatDatas[typeIndex].nameString.GetText();
    const std::string description = g_worldConst->userInterface.unitStatDatas[typeIndex].descString.GetText();
    // Builds the expected value text from the kit constants and the slot's own format, so the test
    // follows changed data and checks which values are shown rather than their size.
    const auto value = [&](int32_t points) {
        return std::string(
            Float::ToString(Kits().GetAttributeValue(type, points), Kits().attribute[0].infoCardValueFormat)
                .GetBuffer());
    };
    // Counts at the time of the call, so each use speaks of the latest Draw.
    const auto separators = [&] { return card.recording.BrushesOf("Separator").size(); };

    EXPECT_EQ(Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderAttribute(type, 0, 0); }),
              (KitLines{{name, "?"}, {"Points:", "Label"}, {"0", "Info"}, {description, "Description"}}))
        << "no points: no value line";
    EXPECT_EQ(separators(), 0u);

    EXPECT_EQ(Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderAttribute(type, 3, 3); }),
              (KitLines{{name, "?"},
                        {"Points:", "Label"},
                        {"3", "Info"},
                        {name + ":", "Label"},
                        {value(3), "Info"},
                        {description, "Description"}}));
    EXPECT_EQ(separators(), 0u) << "equal points: no separator";

    EXPECT_EQ(Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderAttribute(type, 3, 5); }),
              (KitLines{{name, "?"},
                        {"Points:", "Label"},
                        {"3", "Info"},
                        {"5", "Info"},
                        {name + ":", "Label"},
                        {value(3), "Info"},
                        {value(5), "Info"},
                        {description, "Description"}}));
    // One separator between 3 and 5 points and one between their two values.
    EXPECT_EQ(separators(), 2u);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // A type no kit slot raises: no value line, and no slot read at -1.
    ASSERT_EQ(Kits().FindAttributeIndex(UnitAttributeType::Tenacity), -1);
    const KitLines lines =
        Draw([&](GameInfoCardHeroKitRenderer& c) { c.RenderAttribute(UnitAttributeType::Tenacity, 2, 2); });
    // Title, label, points and description make 4 lines; a value line with its label would make 6.
    // The check also guards the access to lines[2].
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], KitLine("2", "Info"));
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"IsIndexValid(i)"});
}

// Checks the two ends of a long card: the title with its quick icon first, the attribute total and
// low-level points last. The gear lines between them are not compared.
TEST_F(GameInfoCardHeroKitRendererTest, TheWholeKitIsTitledByItsPageUnderItsQuickIconAndLowLevelPointsOnlyAboveZero)
{
    kit._gearDefIds[3].SetName("Item-HeroGear-Bonecarver");
    kit._attributePoints[1] = 2;
    // Page index 1 gives the title "Kit 2", as titles count from 1. The call with 0 low-level
    // points must add nothing; had it added a block, the last six lines would not start with the
    // attribute total.
    const KitLines lines = Draw([&](GameInfoCardHeroKitRenderer& c) {
        c.RenderHeroKit(1, -1, 12).AddLowLevelPlayerPoints(0).AddLowLevelPlayerPoints(3);
    });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].first, "Kit 2");
    EXPECT_EQ(card.recording.BrushesOf("KitUnderlay").size(), 1u) << "the quick icon in the title";
    const KitLines tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (KitLines{{"2 / 12", "Negative"},
                              {SlotName(1) + ":", "Label"},
                              {"2", "Info"},
                              {"Extra points:", "Label"},
                              {"3", "Positive"},
                              {"For new players", "Description"}}))
        << "no hint on the whole kit; one low-level block, for 3 points";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardHeroKitRendererTest, BothPassesGiveOneSizeAndAllocateNothing)
{
    kit._gearDefIds[0].SetName("Item-HeroGear-Bonecarver");
    kit._attributePoints[4] = 5;
    // Held as a Fill before counting starts, so that wrapping the lambda is not counted. Points 5
    // against 6 bring the compared form of the attribute into the card.
    const InfoCardTestBed::Fill fill = [this](GameInfoCardRenderer& r) {
        GameInfoCardHeroKitRenderer cards(r, kit);
        cards.RenderHeroKit(0, 6, 30).RenderAttribute(Kits().attribute[4].type, 5, 6).AddLowLevelPlayerPoints(2);
    };
    const Size measured = card.Measure(fill);
    EXPECT_EQ(card.Draw(fill, Rect(0, 0, 600, 1400)), measured);
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "no allocation counter in this build";
    // Counting starts after the card has been measured and drawn once, so whatever is set up on
    // first use is not counted.
    ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
    card.Measure(fill);
    EXPECT_EQ(count.Count(), 0u);
}
