// The hero overview's details panels in the HUD of a client of the Highmoor match, player 3 on team
// 0 and player 7 with another hero on team 1: the rows' attributes from the shared list (a
// short list reported), their values from the last detected states coloured by the highest, the
// card of a row's second value, the level from the last detected level and the inventory drawn
// without its consumable slots.
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/WorldConst.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Fills the hero overview's two detail panels from snapshots of two players and reads back what
// they paint. The suite set-up adds player 7 and takes both snapshots; the fixture then fills the
// shared definitions, assigns the attributes to the rows and sets the areas. Tests select players,
// the first going to the left panel and the second to the right, draw into a recording and compare
// its texts, colours and brushes. One test changes the global consumable slot count, which the
// destructor puts back.
constexpr UnitAttributeType kRows[] = {UnitAttributeType::MaxHitPoints,
                                       UnitAttributeType::MaxManaPoints,
                                       UnitAttributeType::AttackPower,
                                       UnitAttributeType::SpecialPower,
                                       UnitAttributeType::PhysicalArmor,
                                       UnitAttributeType::MagicArmor,
                                       UnitAttributeType::DerivedAttacksPerSecond,
                                       UnitAttributeType::DerivedAttackRange,
                                       UnitAttributeType::AttackScalarDamageVamp,
                                       UnitAttributeType::MagicDamageVamp,
                                       UnitAttributeType::PhysicalScalarArmorPenetration,
                                       UnitAttributeType::MagicScalarArmorPenetration,
                                       UnitAttributeType::CriticalStrikeChance,
                                       UnitAttributeType::AbilityCooldownRate,
                                       UnitAttributeType::Tenacity,
                                       UnitAttributeType::MaxLinearSpeed};

// The two value colours must differ from each other and from the name's, because DrawRow
// recognises a value text by its colour alone.
const Color kHighest(0.0f, 1.0f, 0.0f, 1.0f);
const Color kLowest(0.5f, 0.5f, 0.5f, 1.0f);

// Exact comparison is enough: 0, 0.5 and 1 have exact float values, so a colour passed through
// unchanged compares equal.
bool SameColor(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Gives a place of fixed width, set back from the right edge by the margin.
WindowLayout RightPart(int32_t width, int32_t rightMargin)
{
    WindowLayout layout = WholeAreaLayout();
    layout.anchors = WindowAnchors(WindowAnchors::FromFlags(false, true, true, true));
    layout.margins.right = rightMargin;
    layout.size = Point(width, 0);
    return layout;
}

class HeroOverviewDetailsPanelsTest : public HighmoorHeroInputs
{
protected:
    // Hides the base's static function of the same name, so it has to call that one itself, and
    // first, since the new player joins the world it prepares.
    static void SetUpTestSuite()
    {
        HighmoorHeroInputs::SetUpTestSuite();
        AddHeroPlayer(SharedHighmoorWorld::Get(), 7, 1, "Hero_Sedgeborn");
        // The panels show the last detected state rather than the live unit, so both players need
        // a snapshot before a test reads values.
        for (int32_t index : {3, 7})
            Player(index)->IPlayer()->lastDetectedState.TakeSnapshot();
    }

    HeroOverviewDetailsPanelsTest()
    {
        HeroOverviewHeroDetailsPanelSharedDef& shared = window.GetWindowDef().heroDetailsPanelSharedDef;
        // The position in the list is the row's index: row 0 is MaxHitPoints, row 2 AttackPower,
        // row 14 Tenacity and row 15 MaxLinearSpeed. The tests address rows by these numbers.
        for (UnitAttributeType type : kRows)
            shared.attributeSummaryPanelSharedDef.attributes.PushBack(type);
        HeroAttributePanelSharedDef& row = shared.attributeSummaryPanelSharedDef.attributePanelSharedDef;
        row.iconLayout = WholeAreaLayout();
        row.labelLayout = WholeAreaLayout();
        row.labelFormat = StringId("LabelFormat");
        // In a row from x 100 to 500 this puts the main value at 320 to 400, and the second value,
        // with its margin of 10, at 410 to 490.
        row.valueLayout = RightPart(80, 100);
        row.childValueLayout = RightPart(80, 10);
        row.highestValueColor = kHighest;
        row.lowestValueColor = kLowest;
        HeroOverviewItemSummaryPanelSharedDef& items = shared.itemSummaryPanelSharedDef;
        items.emptyInventoryItemSlotIcon = BrushId("EmptyItem");
        items.emptyGlyphSlotIcon = BrushId("EmptyGlyph");
        for (int32_t i = 0; i < 8; ++i)
            items.inventoryItemLayouts.PushBack(WholeAreaLayout());
        for (int32_t i = 0; i < 2; ++i)
            items.glyphLayouts.PushBack(WholeAreaLayout());
        // The window is a member and was built before this body filled the list, so the rows have
        // to be assigned now, after the last PushBack.
        window.LeftDetailsPanel().GetAttributeSummaryPanel().AssignAttributes();
        window.RightDetailsPanel().GetAttributeSummaryPanel().AssignAttributes();
        for (HeroOverviewHeroDetailsPanel* panel : {&window.LeftDetailsPanel(), &window.RightDetailsPanel()})
            for (int32_t i = 0; i < HeroOverviewAttributeSummaryPanel::kRowCount; ++i)
                panel->GetAttributeSummaryPanel().Row(i).SetArea(Rect(100, 100 + 20 * i, 500, 120 + 20 * i));
        window.LeftDetailsPanel().GetItemSummaryPanel().SetArea(Rect(100, 500, 140, 540));
        HeroOverviewIdentityPanelSharedDef& identity = shared.identityPanelSharedDef;
        for (WindowLayout* each :
             {&identity.portraitUnderlayLayout, &identity.portraitLayout, &identity.heroNameLayout,
              &identity.playerNameLayout, &identity.levelUnderlayLayout, &identity.levelTextLayout})
            *each = WholeAreaLayout();
        window.LeftDetailsPanel().GetIdentityPanel().SetArea(Rect(100, 20, 500, 90));
        // The cards' and the names' texts are the shipped ones.
        std::vector<std::pair<std::string, std::string>> texts = ShippedEnglishStrings();
        // Supplies the text for the labelFormat id set above; it joins the shipped strings so that
        // one table holds both.
        texts.emplace_back("LabelFormat", "{0}:");
        bed.strings.LoadTable(texts);
    }

    // The count lives in the global world constants, which outlast this fixture, so a changed
    // value would otherwise reach later tests.
    ~HeroOverviewDetailsPanelsTest() override { g_worldConst->userInterface.consumableItemSlotCount = keptConsumables; }

    // Static, so that the suite set-up can use it before a fixture object exists.
    static Entity* Player(int32_t index) { return SharedHighmoorWorld::Get().Players().GetPlayer(index); }

    // The row's value texts as drawn (the name is drawn in the window's colour), each with whether
    // it has the highest value's colour.
    std::vector<std::pair<std::string, bool>> DrawRow(HeroAttributePanel& row)
    {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        row.OnRender(context);
        bed.recording.Finish();
        std::vector<std::pair<std::string, bool>> values;
        // Results keep the order of painting, so the main value is at 0 and a second value, if the
        // row has one, at 1.
        for (const PaintText& text : bed.recording.texts)
            if (text.params.hasColor &&
                (SameColor(text.params.color, kHighest) || SameColor(text.params.color, kLowest)))
                values.emplace_back(text.text, SameColor(text.params.color, kHighest));
        return values;
    }

    static std::vector<std::string> BrushNames()
    {
        // With the portraits of the two heroes the tests seat.
        std::vector<std::string> names = {"EmptyItem", "EmptyGlyph", "HeroWide_Marrowind", "HeroWide_Sedgeborn"};
        // Covers each attribute type and not just kRows, because a row can show a second attribute
        // that is not in that list, such as HitPointRestoreRate beside MaxHitPoints.
        for (int32_t type = 0; type < kUnitAttributeTypeCount; ++type)
            names.push_back(std::string("Hud_Stat_") + ToString(static_cast<UnitAttributeType>(type)));
        return names;
    }

    InfoCardTestBed bed{BrushNames()};
    Hud hud{&client};
    HeroOverviewWindow& window = hud.GetHeroOverviewWindow();
    // Read while the fixture is being built, before a test body can change the count.
    int32_t keptConsumables = g_worldConst->userInterface.consumableItemSlotCount;
};
} // namespace

TEST_F(HeroOverviewDetailsPanelsTest, RowsShowTheLastDetectedValuesWithTheLargerOfTwoPlayersMarked)
{
    HeroAttributePanel& leftPower = window.LeftDetailsPanel().GetAttributeSummaryPanel().Row(2);
    HeroAttributePanel& rightPower = window.RightDetailsPanel().GetAttributeSummaryPanel().Row(2);
    ASSERT_EQ(leftPower.AttributeType(), UnitAttributeType::AttackPower);
    EXPECT_TRUE(DrawRow(leftPower).empty()) << "no player: both value places stay empty";

    window.SelectPlayer(*Player(3));
    // With nobody to compare against, the single value counts as the highest.
    const std::vector<std::pair<std::string, bool>> alone = DrawRow(leftPower);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_TRUE(alone[0].second) << "one player's values are all the highest";
    HeroAttributePanel& leftHealth = window.LeftDetailsPanel().GetAttributeSummaryPanel().Row(0);
    const std::vector<std::pair<std::string, bool>> health = DrawRow(leftHealth);
    ASSERT_EQ(health.size(), 2u) << "MaxHitPoints shows its restore rate beside it";
    EXPECT_STREQ(leftHealth.SecondValueText(), health[1].first.c_str());

    window.SelectPlayer(*Player(7));
    const float left = HeroOverviewWindow::LastDetectedValue(*Player(3), UnitAttributeType::AttackPower);
    const float right = HeroOverviewWindow::LastDetectedValue(*Player(7), UnitAttributeType::AttackPower);
    // Equal values would make both comparisons below false, and the test would then say nothing
    // about which side is marked.
    ASSERT_GT(std::fabs(left - right), 0.01f) << "the two heroes differ";
    // at() throws if the row drew no value, so an empty result fails the test instead of reading
    // past the end.
    EXPECT_EQ(DrawRow(leftPower).at(0).second, left > right);
    EXPECT_EQ(DrawRow(rightPower).at(0).second, right > left);
    // The message is evaluated only when the check fails, and then there is at least one report,
    // so index 0 exists.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewDetailsPanelsTest, RowsWithAndWithoutASecondValueDrawInOneFrameWithoutAReport)
{
    // The run without a player has to come first: the selection stays in the window, which both
    // passes share.
    for (const bool withPlayer : {false, true})
    {
        SCOPED_TRACE(withPlayer);
        if (withPlayer)
            window.SelectPlayer(*Player(3));
        // One recording spans all the rows, so those with one value and those with two are painted
        // in the same frame.
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        for (int32_t i = 0; i < HeroOverviewAttributeSummaryPanel::kRowCount; ++i)
            window.LeftDetailsPanel().GetAttributeSummaryPanel().Row(i).OnRender(context);
        bed.recording.Finish();
        EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
    }
}

TEST_F(HeroOverviewDetailsPanelsTest, TheSecondValueUnderTheCursorGivesItsOwnCard)
{
    window.SelectPlayer(*Player(3));
    HeroAttributePanel& health = window.LeftDetailsPanel().GetAttributeSummaryPanel().Row(0);
    // Fills the card for one cursor point and returns its texts in painting order. The filling has
    // to happen between the renderer's begin and end calls, and the anchor is checked while that
    // rendering is still open.
    const auto cardTexts = [&](const Point& point) {
        GameInfoCard card;
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        health.FillGameInfoCard(card, point);
        EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomLeft);
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return bed.recording.TextStrings();
    };
    // Takes the expected name from the world constants, so rewording an attribute does not break
    // the test.
    const auto name = [](UnitAttributeType type) {
        return std::string(g_worldConst->userInterface.unitStatDatas[static_cast<int32_t>(type)].nameString.GetText());
    };
    // Both points are in row 0, at y 110. x 450 falls in the second value's place, 410 to 490, and
    // x 350 in the main value's, 320 to 400.
    const std::vector<std::string> onSecond = cardTexts(Point(450, 110));
    const std::vector<std::string> onMain = cardTexts(Point(350, 110));
    ASSERT_FALSE(onSecond.empty());
    ASSERT_FALSE(onMain.empty());
    EXPECT_EQ(onSecond[0], name(UnitAttributeType::HitPointRestoreRate));
    EXPECT_EQ(onMain[0], name(UnitAttributeType::MaxHitPoints));
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewDetailsPanelsTest, TheLevelIsTheLastDetectedOnePlusOneAndConsumableSlotsAreNotDrawn)
{
    // Selected first, so player 7 takes the left panel here.
    window.SelectPlayer(*Player(7));
    HeroOverviewIdentityPanel& identity = window.LeftDetailsPanel().GetIdentityPanel();
    bed.recording.Start(bed.bed.Root().Area());
    WindowRenderContext context;
    context.painter = &bed.recording.painter;
    identity.OnRender(context);
    // Set after the panels were built and just before the draw, so the item panel has to use the
    // current count: 8 places less 2 leaves 6. The glyph places are not reduced.
    g_worldConst->userInterface.consumableItemSlotCount = 2;
    window.LeftDetailsPanel().GetItemSummaryPanel().OnRender(context);
    bed.recording.Finish();
    EXPECT_EQ(std::string(identity.LevelText()),
              std::to_string(Player(7)->IPlayer()->lastDetectedState.HeroLevel() + 1));
    EXPECT_EQ(bed.recording.BrushesOf("EmptyItem").size(), 6u) << "eight places less two consumable ones";
    EXPECT_EQ(bed.recording.BrushesOf("EmptyGlyph").size(), 2u);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewDetailsPanelsTest, AShortAttributeListIsReportedAndItsMissingRowsHaveNoAttribute)
{
    // Leaves 15 attributes for 16 rows: indexes 0 to 14 are valid, and only row 15 misses its
    // entry, hence the single assert. The list belongs to this fixture's own window, so other
    // tests keep the full one.
    window.GetWindowDef().heroDetailsPanelSharedDef.attributeSummaryPanelSharedDef.attributes.PopBack();
    HeroOverviewAttributeSummaryPanel& summary = window.LeftDetailsPanel().GetAttributeSummaryPanel();
    summary.AssignAttributes();
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_NE(capture.Asserts()[0].find("IsIndexValid(i)"), std::string::npos);
    EXPECT_EQ(summary.Row(14).AttributeType(), UnitAttributeType::Tenacity);
    // A player is selected so that the empty row below is due to its missing attribute; without a
    // player each row would be empty anyway.
    window.SelectPlayer(*Player(3));
    EXPECT_TRUE(DrawRow(summary.Row(15)).empty()) << "the last row draws no value";
}
