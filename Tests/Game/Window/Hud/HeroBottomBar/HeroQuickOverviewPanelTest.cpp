// The quick overview of the hero status window on a client of the Highmoor match: the count of its
// stat panels' definitions, each panel's icon and value of the active hero, a panel without an
// attribute, the attribute cards, the attack range hint under the attack power panel (the hero
// alive and dead), the panel in place of the overview button and its press opening the overview.
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanel.h"

#include "Core/Type/Float.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Render/UserInterfaceAbilityDecals.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeCursor.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Counts the requests to toggle the overview instead of carrying them out, so a press can be
// checked without opening anything.
class QuickOverviewHud final : public Hud
{
public:
    using Hud::Hud;
    void ToggleHeroOverview() override { ++overviewToggles; }
    int32_t overviewToggles = 0;
};

// Counts billboards in place of drawing them. Every circle is reported as in view, so none is left
// out for being off screen, and the cursor finds neither terrain nor a unit.
class QuickOverviewDecals final : public UserInterfaceAbilityDecals
{
public:
    void DrawBillboard(UserInterfaceBillboardType, float, float, float, float, float, const Color&) override
    {
        ++draws;
    }
    UserInterfaceBillboardType ArcBillboardType(float) override { return UserInterfaceBillboardType::AbilityRange; }
    bool RayCastTerrain(Vector3&) override { return false; }
    bool CursorOnPlane(Vector3&, float) override { return false; }
    Entity* GetUnderCursorUnit() override { return nullptr; }
    bool IsSphereInMainView(const Circle&) override { return true; }
    int32_t draws = 0;
};

// Indexed by stat panel. The last entry is the panel without an attribute; loops that touch the
// shared stat data must skip it, as Invalid is no index into that table.
constexpr UnitAttributeType kQuickOverviewTypes[] = {UnitAttributeType::AttackPower,  UnitAttributeType::SpecialPower,
                                                     UnitAttributeType::MaxHitPoints, UnitAttributeType::PhysicalArmor,
                                                     UnitAttributeType::MagicArmor,   UnitAttributeType::Invalid};

// Unlike a fixture that seats its hero at once, this one leaves it to Seat, so that tests can
// first check what shows without a hero.
class HeroQuickOverviewPanelTest : public HighmoorHeroInputs
{
protected:
    HeroQuickOverviewPanelTest()
    {
        gameSettings.showHeroStatQuickOverview.SetValue(true);
        // Gives the stat panels their owner, which the press test checks.
        hud.SetupWindows();
        panel.SetArea(Rect(100, 900, 280, 956));
        for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
        {
            StatPanel& stat = panel.GetStatPanel(i);
            // Lays the panels out three to a row, each 60 by 28. Panel 4 is in column 1 of row 1
            // and covers 160 to 220 by 928 to 956. No two areas are equal, so a drawn rectangle
            // tells which panel it belongs to.
            stat.SetArea(Rect(100 + (i % 3) * 60, 900 + (i / 3) * 28, 160 + (i % 3) * 60, 928 + (i / 3) * 28));
            stat.GetDef().underlay = BrushId("Underlay");
            stat.GetDef().unitAttributeType = kQuickOverviewTypes[i];
        }
        StatPanelSharedDef& shared = panel.SharedDef();
        // With the whole area as layout an icon's rectangle equals its panel's area, which the
        // drawing test relies on.
        shared.iconLayout = WholeAreaLayout();
        shared.textLayout = WholeAreaLayout();
        // The value texts of the shipped constants, in a format this test's string table holds.
        for (const UnitAttributeType type : kQuickOverviewTypes)
            if (type != UnitAttributeType::Invalid)
            {
                // This data belongs to the global world constants, so the format and icon are kept
                // before being replaced. They are pushed in the order of kQuickOverviewTypes, and
                // the destructor depends on that order.
                UnitStatData& stat = Stat(type);
                keptFormats.push_back(stat.valueFormat);
                keptIcons.push_back(stat.icon);
                stat.valueFormat = StringId("StatValue");
                stat.icon = BrushId(IconName(type).c_str());
            }
        // The card's texts are the shipped ones.
        std::vector<std::pair<std::string, std::string>> texts = ShippedEnglishStrings();
        texts.emplace_back("LabelFormat", "{0}:");
        // Puts the value in angle brackets, so 340 is drawn as <340>; ShownValue builds the same
        // form.
        texts.emplace_back("StatValue", "<{0}>");
        bed.strings.LoadTable(texts);
    }

    ~HeroQuickOverviewPanelTest() override
    {
        // Counts only the types with an attribute, as the constructor did when it saved them, so
        // it runs from 0 to 4 and not over all six entries.
        size_t kept = 0;
        for (const UnitAttributeType type : kQuickOverviewTypes)
            if (type != UnitAttributeType::Invalid)
            {
                Stat(type).valueFormat = keptFormats[kept];
                Stat(type).icon = keptIcons[kept];
                ++kept;
            }
        // The hero belongs to a world that outlives this fixture, so one killed by a test is
        // revived here. The hero is null when the test never called Seat.
        if (hero != nullptr && hero->IUnit()->death.IsDead())
            RunAsSimulation(SharedHighmoorWorld::Get(), [&] { hero->IUnit()->death.RespawnInPlace(); });
        client.heroUnit = nullptr;
        client.activePlayerIndex = -1;
    }

    // Returns the live entry, so writing through it changes the global constants. The type must
    // not be Invalid, since it is used as the index.
    static UnitStatData& Stat(UnitAttributeType type)
    {
        return g_worldConst->userInterface.unitStatDatas[static_cast<int32_t>(type)];
    }
    // The constructor and the list given to the test bed both take their names from here, so that
    // a drawn icon can be found again by its attribute's name.
    static std::string IconName(UnitAttributeType type) { return std::string("Icon") + ToString(type); }
    // Runs while the member bed is being initialised, before the constructor's body; being static,
    // it needs nothing but the constant table.
    static std::vector<std::string> IconNames()
    {
        std::vector<std::string> names;
        for (const UnitAttributeType type : kQuickOverviewTypes)
            if (type != UnitAttributeType::Invalid)
                names.push_back(IconName(type));
        return names;
    }

    void Seat()
    {
        SeatHero();
        hero = client.heroUnit;
    }

    // The six panels drawn as the window tree draws them.
    void Draw()
    {
        // Each call records afresh, so the counts after a second Draw do not include the first.
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        // The stat panels are rendered directly and not through the quick overview, which is
        // hidden without a hero; otherwise the case with no hero would draw nothing.
        for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
            bed.bed.Root().RenderRecursive(context, panel.GetStatPanel(i));
        bed.recording.Finish();
    }

    // The value the hero's attribute shows: with the extras, capped, as the shipped number format
    // rounds it.
    std::string ShownValue(UnitAttributeType type) const
    {
        // The extras are added first and the caps applied to the sum; the other order could give a
        // value above the cap.
        const PerLevelUnitValueQuery query = hero->IUnit()->attributes.GetAttributeQuery(type);
        return "<" +
               std::string(Float::ToString(query.ApplyCaps(query.CalculateUncappedValueWithExtras()),
                                           Stat(type).valueFloatFormat)
                               .GetBuffer()) +
               ">";
    }

    int32_t DecalsAt(const Point& point)
    {
        // A new counter for each call, so the result is the draws for this point alone.
        QuickOverviewDecals decals;
        panel.RenderAttackRangeHint(decals, point);
        return decals.draws;
    }

    Entity* hero = nullptr;
    std::vector<StringId> keptFormats;
    std::vector<BrushId> keptIcons;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &gameSettings};
    FakeCursor cursor;
    InfoCardTestBed bed{IconNames()};
    QuickOverviewHud hud{&client};
    HeroQuickOverviewPanel& panel = hud.GetHeroStatusWindow().GetQuickOverviewPanel();
};
} // namespace

TEST_F(HeroQuickOverviewPanelTest, EachPanelShowsItsAttributesIconAndValueAndOneWithoutAnAttributeOnlyItsUnderlay)
{
    Draw();
    // All six underlays are drawn, the one of the panel without an attribute included.
    EXPECT_EQ(bed.recording.BrushesOf("Underlay").size(), 6u) << "no hero: the underlays";
    EXPECT_EQ(bed.recording.BrushesOf("IconAttackPower").size(), 1u) << "and the icons";
    EXPECT_TRUE(bed.recording.TextStrings().empty()) << "but no values";

    Seat();
    Draw();
    Strings expected;
    for (int32_t i = 0; i < 5; ++i)
    {
        const UnitAttributeType type = kQuickOverviewTypes[i];
        const std::vector<RecordingPainter::DrawnBrush> icons = bed.recording.BrushesOf(IconName(type).c_str());
        ASSERT_EQ(icons.size(), 1u) << ToString(type);
        EXPECT_EQ(icons[0].rect, panel.GetStatPanel(i).Area()) << ToString(type);
        EXPECT_EQ(icons[0].state, static_cast<int32_t>(BrushState::Normal));
        expected.push_back(ShownValue(type));
    }
    // Compares the whole list in panel order, so a text drawn by the sixth panel would fail here
    // as well.
    EXPECT_EQ(bed.recording.TextStrings(), expected);
    // Entry 2 is MaxHitPoints. Without this, a hero whose values all read as 0 would satisfy the
    // comparison above.
    EXPECT_NE(expected[2], "<0>") << "the hero's hit points are a number above 0";

    // The sixth names no attribute: its underlay alone.
    int32_t inSixth = 0;
    for (const RecordingPainter::DrawnBrush& each : bed.recording.drawnBrushes)
        inSixth += each.rect == panel.GetStatPanel(5).Area() ? 1 : 0;
    EXPECT_EQ(inSixth, 1);
    // The message is evaluated only when the check fails, and then there is at least one report to
    // index.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroQuickOverviewPanelTest, ThePanelsCardBreaksItsAttributeDownAnchoredAtTheMainViewsLowerLeft)
{
    GameInfoCard card;
    // Renders one panel's card on a fresh recording and returns where it was anchored. The anchor
    // is read before the render ends, and an Invalid one means that the panel filled no card.
    const auto fill = [&](int32_t index) {
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        StatPanel& stat = panel.GetStatPanel(index);
        // One pixel inside the panel's top left corner, so the point lies on that panel.
        stat.FillGameInfoCard(card, Point(stat.Area().left + 1, stat.Area().top + 1));
        const GameInfoCardAnchorType anchor = renderer.GetAnchorType();
        const Rect area = renderer.GetAnchorArea();
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return std::make_pair(anchor, area);
    };
    EXPECT_EQ(fill(0).first, GameInfoCardAnchorType::Invalid) << "no hero";
    Seat();
    EXPECT_EQ(fill(0), std::make_pair(GameInfoCardAnchorType::MainViewBottomLeft, panel.GetStatPanel(0).Area()));
    // Must stay ahead of the next fill, which starts the recording over; it looks at the card of
    // panel 0.
    EXPECT_EQ(bed.recording.BrushesOf("IconAttackPower").size(), 1u) << "the card's title icon";
    EXPECT_EQ(fill(5).first, GameInfoCardAnchorType::Invalid) << "no attribute, no card";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroQuickOverviewPanelTest, TheAttackRangeIsDrawnOnlyUnderTheAttackPowerPanelAlsoWhileTheHeroIsDead)
{
    // Panel 0 spans 100 to 160 across and panel 1 spans 160 to 220, so x = 110 and x = 170 fall on
    // neighbours in the same row.
    const Point onAttackPower(110, 910);
    const Point onSpecialPower(170, 910);
    EXPECT_EQ(DecalsAt(onAttackPower), 0) << "no hero";
    Seat();
    EXPECT_GT(DecalsAt(onAttackPower), 0);
    EXPECT_EQ(DecalsAt(onSpecialPower), 0);
    EXPECT_EQ(DecalsAt(Point(10, 10)), 0) << "outside every panel";
    // Checks which ability gives the range: the attack of the set that is active now, not of a
    // fixed one.
    EXPECT_EQ(panel.AttackRangeAbilityAt(onAttackPower),
              hero->IUnit()->abilities.AttackAbilityOfSet(hero->IUnit()->abilities.ActiveAbilitySetIndex()));

    RunAsSimulation(SharedHighmoorWorld::Get(), [&] {
        hero->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
    });
    // Were the hero still alive, the next check would pass without showing anything about a dead
    // one.
    ASSERT_TRUE(hero->IUnit()->death.IsDead());
    EXPECT_GT(DecalsAt(onAttackPower), 0) << "dead, the hero unit still exists";

    // The HUD's pass asks the quick overview first, while it shows.
    QuickOverviewDecals decals;
    hud.GetHeroStatusWindow().RenderAbilityRangeUnderCursor(decals, onAttackPower);
    EXPECT_GT(decals.draws, 0);
    // Only the setting changes; the hero and the point stay the same, so a missing draw is due to
    // the hidden panel.
    gameSettings.showHeroStatQuickOverview.SetValue(false);
    QuickOverviewDecals hidden;
    hud.GetHeroStatusWindow().RenderAbilityRangeUnderCursor(hidden, onAttackPower);
    EXPECT_EQ(hidden.draws, 0) << "the hidden panel is not under the cursor";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroQuickOverviewPanelTest, ThePanelShowsInPlaceOfTheOverviewButtonAndItsPressTogglesTheOverview)
{
    HeroStatusWindow& status = hud.GetHeroStatusWindow();
    EXPECT_FALSE(panel.IsVisible()) << "no hero";
    Seat();
    EXPECT_TRUE(panel.IsVisible());
    // Exactly one of the two is visible with a hero seated, and the setting decides which.
    EXPECT_FALSE(status.GetToggleHeroOverviewButton().IsVisible());
    gameSettings.showHeroStatQuickOverview.SetValue(false);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(status.GetToggleHeroOverviewButton().IsVisible());

    // The panel is hidden at this moment because the setting is off; a direct press still reaches
    // the HUD.
    panel.PressButton(ButtonPressType::Left);
    EXPECT_EQ(hud.overviewToggles, 1);
    EXPECT_EQ(panel.GetStatPanel(3).Owner(), &panel) << "the set-up gave the panels their owner";
    // An ASSERT, since the next line indexes child 8, which exists only if there are nine.
    ASSERT_EQ(status.ChildCount(), 9);
    EXPECT_EQ(status.Children()[8], &panel) << "the status window's ninth child, after the statistics";
}

TEST(HeroQuickOverviewPanelDefTest, ACountOtherThanSixIsReportedAndThePanelsAreNotRead)
{
    // One below and one above the required number, so both too few and too many are refused.
    for (const int32_t count : {5, 7})
    {
        SCOPED_TRACE(count);
        HeroQuickOverviewPanel source(nullptr);
        // Fills every panel with something other than the default; Invalid after reading then
        // proves the panels were skipped and not read as empty.
        for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
            source.GetStatPanel(i).GetDef().unitAttributeType = UnitAttributeType::Tenacity;
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, source.GetWindowDef());
        const std::string six = "statPanelCount 6";
        // Only the number in the written text is changed: it says 5 or 7 while the data of six
        // panels still follows. The ASSERT stops the test if the count is not written in this
        // form.
        const size_t at = text.find(six);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, six.size(), "statPanelCount " + std::to_string(count));

        HeroQuickOverviewPanel read(nullptr);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read.GetWindowDef());
        // An ASSERT, as the next line reads the first error.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors[0].find("statPanelCount does not have correct count. " + std::to_string(count) +
                                        " specified but 6 required."),
                  std::string::npos)
            << result.errors[0];
        for (int32_t i = 0; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
            EXPECT_EQ(read.GetStatPanel(i).AttributeType(), UnitAttributeType::Invalid);
    }

    // The counterpart with the text left as written: a count of 6 reads without errors, and the
    // attribute returns to panel 2 alone.
    HeroQuickOverviewPanel source(nullptr);
    source.GetStatPanel(2).GetDef().unitAttributeType = UnitAttributeType::AttackPower;
    HeroQuickOverviewPanel read(nullptr);
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, source.GetWindowDef()), read.GetWindowDef());
    // The errors are checked before indexing, so the message can be built even if the result is
    // not clean for another reason.
    EXPECT_TRUE(result.IsClean()) << (result.errors.empty() ? "" : result.errors[0]);
    EXPECT_EQ(read.GetStatPanel(2).AttributeType(), UnitAttributeType::AttackPower);
    EXPECT_EQ(read.GetStatPanel(1).AttributeType(), UnitAttributeType::Invalid) << "an empty name reads as none";
}
