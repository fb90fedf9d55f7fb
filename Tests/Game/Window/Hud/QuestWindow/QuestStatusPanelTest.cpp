// The quest status panel's drawing operations on a client of the Highmoor match, one parameter
// record a case: value bars coloured by team, unit bars only for units the local player sees, an
// objective type left unset (no icon, bars still drawn), a bar of no kind, two pip counts, and no
// client world; then the panel's own frame, which draws the quest only while one runs outside
// cinematic mode.
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountDef.h"
#include "Support/FakeMatchClient.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The corner is off zero, so a layout resolved without the panel's own origin would land away from
// the rects the layout test expects. The rect reads left, top, right, bottom: 200 wide and 60
// high.
const Rect kPanelArea(100, 50, 300, 110);

// A square of the size at the panel's left, offset from its top-left corner.
WindowLayout Square(int32_t left, int32_t top, int32_t size)
{
    // Only the left and top edges are anchored, so the margins place the square and the size ends
    // it. In the panel, Square(4, 4, 40) gives 104, 54 to 144, 94.
    WindowLayout layout = WholeAreaLayout();
    layout.anchors = WindowAnchors(WindowAnchors::FromFlags(true, true, false, false));
    layout.margins.left = left;
    layout.margins.top = top;
    layout.size = Point(size, size);
    return layout;
}

// Feeds both the recording painter and Drawn(). Drawn() skips a brush whose name is not in this
// list, so a brush added to the fixture's looks must be added here too or the cases will not
// notice it.
Strings BrushNames()
{
    Strings names = {"QuestIcon", "BarUnderlay", "PipUnderlay", "PipDone"};
    // These must spell the names ToString gives the objective types, because the constructor
    // builds its underlay and overlay ids from that function.
    for (const char* type : {"Friendly", "Enemy", "Neutral"})
    {
        names.push_back(std::string(type) + "Underlay");
        names.push_back(std::string(type) + "Overlay");
    }
    for (int32_t type = 0; type < kUnitTeamTypeCount; ++type)
        names.push_back(std::string("Fill_") + ToString(static_cast<UnitTeamType>(type)));
    return names;
}

// Gives each team type a fill brush of its own, so the name of the drawn fill tells which team
// type the panel chose for a bar. The value text is off, which leaves the brushes as the result to
// compare.
void SetBarLook(CompositeBarRenderData& look)
{
    look.barLayout = WholeAreaLayout();
    look.underlay = BrushId("BarUnderlay");
    look.hasText = false;
    for (int32_t type = 0; type < kUnitTeamTypeCount; ++type)
        look.teamBarBrushes[type].underlay =
            BrushId((std::string("Fill_") + ToString(static_cast<UnitTeamType>(type))).c_str());
}

// The bar is neither empty nor full, at 3 of 10. The team is a team index that the panel compares
// with the local team 0: 0 is drawn friendly, 1 enemy, and 7, which is no side of this match,
// neutral.
QuestStatusRenderParams::Bar ValueBar(int32_t team)
{
    QuestStatusRenderParams::Bar bar;
    bar.kind = QuestStatusRenderParams::Bar::kValue;
    bar.team = team;
    bar.values.current = 3.0f;
    bar.values.maximum = 10.0f;
    return bar;
}

// Sets no team, since the colour comes from the unit itself. The bar keeps the bare pointer, so
// the unit has to outlive the drawing.
QuestStatusRenderParams::Bar UnitBar(const Entity* unit)
{
    QuestStatusRenderParams::Bar bar;
    bar.kind = QuestStatusRenderParams::Bar::kUnitHealth;
    bar.unit = unit;
    return bar;
}

// Seats the local client as player 0 of team 0 and gives the panel looks in which each part has
// its own brush name. A test fills one parameter record, calls a drawing operation between
// recording.Start() and recording.Finish(), then reads the result through Drawn().
class QuestStatusPanelTest : public HighmoorMatch
{
protected:
    QuestStatusPanelTest()
    {
        client.world = &world;
        client.activePlayerIndex = 0;
        client.activeTeamIndex = 0;
        panel.SetArea(kPanelArea);
        QuestStatusPanelCommonDef& common = panel.GetStatusDef().commonDef;
        for (int32_t type = 0; type < kQuestObjectiveTypeCount; ++type)
        {
            const std::string name = ToString(static_cast<QuestObjectiveType>(type));
            common.icon.underlays[type] = BrushId((name + "Underlay").c_str());
            common.icon.overlays[type] = BrushId((name + "Overlay").c_str());
        }
        common.oneIconOneBar.iconLayout = Square(4, 4, 40);
        common.oneIconOneBar.barLayout = Square(50, 10, 100);
        SetBarLook(common.oneIconOneBar.barRenderData);
        common.oneIconTwoBars.iconLayout = Square(4, 4, 40);
        common.oneIconTwoBars.primaryBarLayout = Square(50, 4, 20);
        common.oneIconTwoBars.secondaryBarLayout = Square(50, 30, 20);
        SetBarLook(common.oneIconTwoBars.primaryBarRenderData);
        SetBarLook(common.oneIconTwoBars.secondaryBarRenderData);
        // The pip layouts and look sit in a definition of their own, not in the panel's. The
        // operation is handed the layouts, while each pip count in the record points to the look.
        pips.layoutData.iconLayout = Square(4, 4, 40);
        pips.layoutData.primaryPipCountLayout = Square(50, 4, 20);
        pips.layoutData.secondaryPipCountLayout = Square(50, 30, 20);
        PipCountRenderData& look = pips.renderData;
        look.layoutData.pipSize = Point(6, 6);
        // Pips are 6 wide and start 8 apart, which leaves a gap of 2; the zero vertical stride
        // keeps them in one row.
        look.layoutData.pipStride = Point(8, 0);
        look.layoutData.underlayLayout = WholeAreaLayout();
        look.layoutData.iconLayout = WholeAreaLayout();
        look.underlay = BrushId("PipUnderlay");
        // With icons by objective type off, the single completed icon below serves the done pips
        // of both counts.
        look.hasObjectiveTypeIcons = false;
        look.iconData.completedIcon = BrushId("PipDone");
    }
    ~QuestStatusPanelTest() override
    {
        // The client lets go of the world before the worlds are torn down, so it holds no pointer
        // to one that is gone. This runs in the destructor's body, while the panel and the HUD
        // still exist.
        client.world = nullptr;
        TeardownWorlds();
    }

    // The names of the test's brushes the frame queued, in order.
    Strings Drawn() const
    {
        // The outer loop runs over the recorded brushes, so the result keeps the drawing order and
        // repeats a name as often as it was drawn. Brushes are matched by pointer.
        Strings drawn;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const std::string& name : names)
                if (each.brush == recording.FindBrush(name.c_str()))
                    drawn.push_back(name);
        return drawn;
    }

    // Declared before the recording, which is built from it: members are initialised in the order
    // of their declaration. For the same reason the client precedes the HUD and the HUD the panel.
    Strings names = BrushNames();
    RecordingPainter recording{names};
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    FakeMatchClient client;
    Hud hud{&client};
    QuestStatusPanel panel{&hud};
    QuestPipCountDef pips;
};
} // namespace

TEST_F(QuestStatusPanelTest, EachOperationDrawsWhatItsRecordAsks)
{
    // The fogged unit stands between the other two, one step from each, so the detected list below
    // and not the position sets it apart.
    Entity* seen = CreateUnit("Minion_Fenguard", 1, 95.0f, 25.0f);
    Entity* fogged = CreateUnit("Minion_Fenguard", 1, 96.0f, 25.0f);
    Entity* own = CreateUnit("Minion_Fenguard", 0, 97.0f, 25.0f);
    ASSERT_TRUE(seen != nullptr && fogged != nullptr && own != nullptr);
    client.detectedUnits = {seen, own};
    enum class Drawing
    {
        OneBar,
        TwoBars,
        Pips
    };
    struct Case
    {
        const char* name;
        Drawing drawing;
        std::function<void(QuestStatusRenderParams&)> fill;
        Strings drawn;
        Strings asserts;
    };
    const Strings friendlyIcon = {"FriendlyUnderlay", "QuestIcon", "FriendlyOverlay"};
    // Takes the first list by value, so it can grow and be returned while friendlyIcon stays
    // unchanged for the cases that follow.
    auto then = [](Strings first, const Strings& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    const BrushId icon("QuestIcon");
    // The expected lists fix the layering: the primary bar first, the secondary next, and the icon
    // with its frame last.
    const Case cases[] = {
        {"value bars of team 1 and team 7",
         Drawing::TwoBars,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Friendly, &icon};
             params.primaryBar = ValueBar(1);
             params.secondaryBar = ValueBar(7);
         },
         then({"BarUnderlay", "Fill_EnemyPlayer", "BarUnderlay", "Fill_Neutral"}, friendlyIcon),
         {}},
        {"a value bar of team 0 under the enemy and neutral frames",
         Drawing::OneBar,
         [&](QuestStatusRenderParams& params) {
             // A null icon is allowed: the objective type's underlay and overlay are still drawn,
             // with nothing between them and no assertion.
             params.icon = {QuestObjectiveType::Enemy, nullptr};
             params.primaryBar = ValueBar(0);
         },
         {"BarUnderlay", "Fill_FriendlyPlayer", "EnemyUnderlay", "EnemyOverlay"},
         {}},
        {"no objective type: the bars without the icon",
         Drawing::TwoBars,
         [&](QuestStatusRenderParams& params) {
             // The objective type keeps its default. An icon brush is given all the same, which
             // shows that the missing type alone suppresses the icon and its frame.
             params.icon.icon = &icon;
             params.primaryBar = ValueBar(0);
             params.secondaryBar = ValueBar(1);
         },
         {"BarUnderlay", "Fill_FriendlyPlayer", "BarUnderlay", "Fill_EnemyPlayer"},
         {"iconParams.objectiveType != QuestObjectiveType::Invalid"}},
        {"a unit in the fog has no bar, a seen one and an owned one do",
         Drawing::TwoBars,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Neutral, nullptr};
             // The unseen unit loses its whole bar, underlay included, and no assertion fires. The
             // secondary bar does not depend on it and takes the enemy colour from its own unit's
             // team.
             params.primaryBar = UnitBar(fogged);
             params.secondaryBar = UnitBar(seen);
         },
         {"BarUnderlay", "Fill_EnemyPlayer", "NeutralUnderlay", "NeutralOverlay"},
         {}},
        {"a unit of the local team, its share in the text",
         Drawing::OneBar,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Friendly, &icon};
             params.primaryBar = UnitBar(own);
             // Replaces the kind UnitBar() set. The share affects the text, which is off here, so
             // the brushes are those of a plain health bar.
             params.primaryBar.kind = QuestStatusRenderParams::Bar::kUnitHealthShare;
         },
         then({"BarUnderlay", "Fill_FriendlyPlayer"}, friendlyIcon),
         {}},
        {"a bar of no kind",
         Drawing::TwoBars,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Friendly, &icon};
             // The secondary bar stays as constructed. Its missing kind fires an assertion and
             // draws nothing, yet the primary bar and the icon still appear.
             params.primaryBar = ValueBar(0);
         },
         then({"BarUnderlay", "Fill_FriendlyPlayer"}, friendlyIcon),
         {"false"}},
        {"two pip counts",
         Drawing::Pips,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Friendly, &icon};
             // Two of three pips are done. A done pip draws its underlay and then the completed
             // icon, an open one its underlay alone, so this count gives five brushes; the second,
             // one of two, gives three.
             params.primaryPipCount = {&pips.renderData, 0, {2, 0, 3}};
             params.secondaryPipCount = {&pips.renderData, 1, {1, 0, 2}};
         },
         then({"PipUnderlay", "PipDone", "PipUnderlay", "PipDone", "PipUnderlay", "PipUnderlay", "PipDone",
               "PipUnderlay"},
              friendlyIcon),
         {}},
        {"a pip count without a look",
         Drawing::Pips,
         [&](QuestStatusRenderParams& params) {
             params.icon = {QuestObjectiveType::Friendly, &icon};
             // The primary count is left without a look, which is a valid way to have none: it is
             // skipped without an assertion, and the secondary is still drawn.
             params.secondaryPipCount = {&pips.renderData, 1, {1, 0, 1}};
         },
         then({"PipUnderlay", "PipDone"}, friendlyIcon),
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        QuestStatusRenderParams params;
        each.fill(params);
        // A capture for each case keeps its assertions apart from the others'. An empty expected
        // list therefore also demands that none fired.
        OutputCapture capture;
        recording.Start();
        QuestStatusPanelCommonDef& common = panel.CommonDef();
        if (each.drawing == Drawing::OneBar)
            panel.RenderOneIconOneBar(recording.painter, params, common.oneIconOneBar);
        else if (each.drawing == Drawing::TwoBars)
            panel.RenderOneIconTwoBars(recording.painter, params, common.oneIconTwoBars);
        else
            panel.RenderIconAndPipCounts(recording.painter, params, pips.layoutData);
        recording.Finish();
        EXPECT_EQ(Drawn(), each.drawn);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

TEST_F(QuestStatusPanelTest, LayoutsAreTakenInsideThePanelAtItsScale)
{
    QuestStatusRenderParams params;
    const BrushId icon("QuestIcon");
    params.icon = {QuestObjectiveType::Enemy, &icon};
    params.primaryBar = ValueBar(0);
    recording.Start();
    panel.RenderOneIconOneBar(recording.painter, params, panel.CommonDef().oneIconOneBar);
    recording.Finish();
    // The panel's corner at 100, 50 plus the margins of 4, and 40 on from there. The underlay, the
    // icon and the overlay share this one rect.
    const Rect iconArea(104, 54, 144, 94);
    for (const char* name : {"EnemyUnderlay", "QuestIcon", "EnemyOverlay"})
    {
        const std::vector<RecordingPainter::DrawnBrush> drawn = recording.BrushesOf(name);
        // Fatal, since the first element is read right after.
        ASSERT_EQ(drawn.size(), 1u) << name;
        EXPECT_EQ(drawn[0].rect, iconArea) << name;
        const Color& color = drawn[0].color;
        EXPECT_TRUE(color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f) << name;
        EXPECT_EQ(drawn[0].scale, panel.LayoutScale()) << name;
    }
    const std::vector<RecordingPainter::DrawnBrush> bar = recording.BrushesOf("BarUnderlay");
    ASSERT_EQ(bar.size(), 1u);
    // The corner 100, 50 plus the margins 50, 10, and a size of 100. The bar ends at 160 although
    // the panel ends at 110, so the layout is not cut to the panel.
    EXPECT_EQ(bar[0].rect, Rect(150, 60, 250, 160));
}

TEST_F(QuestStatusPanelTest, WithoutAClientWorldNothingIsDrawn)
{
    client.world = nullptr;
    QuestStatusRenderParams params;
    // A valid objective type and valid bars leave the missing world as the one reason for an
    // assertion.
    params.icon.objectiveType = QuestObjectiveType::Friendly;
    params.primaryBar = ValueBar(0);
    params.secondaryBar = ValueBar(1);
    OutputCapture capture;
    recording.Start();
    panel.RenderOneIconOneBar(recording.painter, params, panel.CommonDef().oneIconOneBar);
    panel.RenderOneIconTwoBars(recording.painter, params, panel.CommonDef().oneIconTwoBars);
    panel.RenderIconAndPipCounts(recording.painter, params, pips.layoutData);
    recording.Finish();
    EXPECT_EQ(Drawn(), Strings());
    // One assertion for each operation: each checks the world before it draws, so not even the
    // icon, which needs no unit or team, appears.
    EXPECT_EQ(capture.Asserts(), (Strings{"worldClient != NULL", "worldClient != NULL", "worldClient != NULL"}));
}
