// The ping wheel: which kind lies under a point (the cancel circle, angles measured clockwise from
// the compare direction, the first section in list order, gaps and the straight-left edge), its
// place about the press point at the layout scale kept when the parent's area changes, and what it
// draws for the cursor: the lit section's icon and underlay, the cancel mark, the centre text, and
// the angle and distance under the debug switch.
#include "Game/Window/Hud/Ping/PingCommandWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/Debug.h"
#include "Support/FakeCursor.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
PingSection WheelSection(WorldPingType kind, float minimum, float maximum, const char* underlay = "")
{
    PingSection section;
    section.pingType = kind;
    section.minAngleInDegrees = minimum;
    section.maxAngleInDegrees = maximum;
    section.windowUnderlay.SetName(underlay);
    return section;
}

// A parent whose windows lay out at twice the size.
class DoubledParent : public Window
{
public:
    DoubledParent()
        : Window("DoubledParent")
    {
    }
    float LayoutScale() const override { return 2.0f; }
    float TextScale() const override { return 2.0f; }
};
} // namespace

TEST(PingCommandWindowTest, TheKindUnderAPointFollowsTheCancelCircleTheAnglesAndTheSectionOrder)
{
    struct Case
    {
        const char* what;
        float compareAngleOffset;
        Point offset;
        WorldPingType kind;
    };
    const Point centre(300, 200);
    for (const Case& each : {
             Case{"at the centre", 0.0f, Point(0, 0), WorldPingType::Invalid},
             Case{"inside the cancel circle", 0.0f, Point(9, 0), WorldPingType::Invalid},
             Case{"on the cancel circle, straight right: 0, the maximum of the first and the minimum of the "
                  "second",
                  0.0f, Point(10, 0), WorldPingType::Retreat},
             Case{"on the cancel circle off the axes", 0.0f, Point(6, 8), WorldPingType::Retreat},
             Case{"straight up: -90, a minimum, included", 0.0f, Point(0, -40), WorldPingType::Alert},
             Case{"overlapped by a later section: the first in the list wins", 0.0f, Point(40, 69),
                  WorldPingType::Retreat},
             Case{"straight down: 90, the first's end and the third's start", 0.0f, Point(0, 40),
                  WorldPingType::Danger},
             Case{"straight left: 180, which no range ending at 180 holds", 0.0f, Point(-40, 0),
                  WorldPingType::Invalid},
             Case{"up and left: -135, in the gap", 0.0f, Point(-40, -40), WorldPingType::Invalid},
             // With an offset of 90 the angles count from straight down: a little to its left is past 0,
             // right and a little down is about -83.
             Case{"an offset of 90, a little left of straight down", 90.0f, Point(-10, 40), WorldPingType::Retreat},
             Case{"an offset of 90, right and a little down", 90.0f, Point(40, 5), WorldPingType::Alert},
         })
    {
        SCOPED_TRACE(each.what);
        PingCommandWindow wheel(nullptr);
        PingCommandWindowDef& def = wheel.GetWindowDef();
        def.cancelRadius = 10;
        def.compareAngleOffset = each.compareAngleOffset;
        def.pingSections.PushBack(WheelSection(WorldPingType::Alert, -90.0f, 0.0f));
        def.pingSections.PushBack(WheelSection(WorldPingType::Retreat, 0.0f, 90.0f));
        def.pingSections.PushBack(WheelSection(WorldPingType::Danger, 90.0f, 180.0f));
        def.pingSections.PushBack(WheelSection(WorldPingType::OnMyWay, 45.0f, 135.0f));
        wheel.ShowAt(centre);
        EXPECT_EQ(wheel.HoveredPingType(Point(centre.x + each.offset.x, centre.y + each.offset.y)), each.kind);
    }
    PingCommandWindow empty(nullptr);
    empty.ShowAt(centre);
    for (const Point& point : {centre, Point(340, 200), Point(300, 100), Point(0, 0)})
        EXPECT_EQ(empty.HoveredPingType(point), WorldPingType::Invalid) << "an empty list chooses nothing";
}

TEST(PingCommandWindowTest, ItStandsAboutThePressPointAtTheLayoutScaleWheneverTheParentsAreaChanges)
{
    DoubledParent parent;
    parent.SetArea(Rect(0, 0, 1280, 720));
    PingCommandWindow wheel(nullptr);
    parent.AddChild(wheel);
    wheel.GetWindowDef().panelSize = Point(101, 80);
    wheel.Hide();
    EXPECT_FALSE(wheel.IsVisible());
    EXPECT_EQ(wheel.GetCentre(), Point(0, 0));

    wheel.ShowAt(Point(300, 200));
    EXPECT_TRUE(wheel.IsVisible());
    const Rect placed(199, 120, 401, 280);
    EXPECT_EQ(wheel.Area(), placed);
    // A new resolution moves the parent; the wheel keeps its press point rather than its layout.
    parent.SetArea(Rect(0, 0, 1920, 1080));
    EXPECT_EQ(wheel.Area(), placed);
    EXPECT_TRUE(wheel.IgnoresMouse(Point(300, 200))) << "the ping cursor, not the wheel, takes the mouse";

    wheel.Hide();
    EXPECT_FALSE(wheel.IsVisible());
    EXPECT_EQ(wheel.GetCentre(), Point(0, 0));
    parent.RemoveAllChildren();
}

TEST(PingCommandWindowTest, ItLightsTheSectionUnderTheCursorAndOtherwiseTheCancelMark)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    strings.LoadTable({{"Test_Ping_Cancel", "Cancel"}});
    RecordingPainter recording(
        {"Wheel", "WheelLit", "Alert", "AlertLit", "Retreat", "RetreatLit", "Cancel", "CancelLit"});
    FakeCursor cursor;
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};

    PingCommandWindow wheel(nullptr);
    PingCommandWindowDef& def = wheel.GetWindowDef();
    def.panelSize = Point(100, 100);
    def.cancelRadius = 10;
    def.cancelText.SetId("Test_Ping_Cancel");
    def.defaultWindowUnderlay.SetName("Wheel");
    def.inactiveCancelIcon.SetName("Cancel");
    def.activeCancelIcon.SetName("CancelLit");
    for (auto [kind, minimum, maximum, icon, lit] :
         {std::tuple{WorldPingType::Alert, -180.0f, 0.0f, "Alert", "AlertLit"},
          std::tuple{WorldPingType::Retreat, 0.0f, 180.0f, "Retreat", "RetreatLit"}})
    {
        PingSection section = WheelSection(kind, minimum, maximum, "WheelLit");
        section.inactiveIcon.SetName(icon);
        section.activeIcon.SetName(lit);
        def.pingSections.PushBack(section);
    }
    wheel.ShowAt(Point(200, 200));

    const auto drawn = [&](const Point& at) {
        cursor.SetPosition(at.x, at.y);
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = at.x;
        context.cursorY = at.y;
        wheel.OnRender(context);
        recording.Finish();
        std::vector<std::string> names;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            for (const char* name :
                 {"Wheel", "WheelLit", "Alert", "AlertLit", "Retreat", "RetreatLit", "Cancel", "CancelLit"})
                if (each.brush == recording.FindBrush(name))
                    names.emplace_back(name);
        return names;
    };
    // Nothing chosen at the centre: the default underlay, both sections dim, the cancel mark lit.
    EXPECT_EQ(drawn(Point(200, 200)), (std::vector<std::string>{"Wheel", "Alert", "Retreat", "CancelLit"}));
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{"Cancel"});
    EXPECT_STREQ(wheel.CenterText(), "Cancel");
    // Below the centre lies the second section.
    EXPECT_EQ(drawn(Point(200, 240)), (std::vector<std::string>{"WheelLit", "Alert", "RetreatLit", "Cancel"}));
    EXPECT_EQ(wheel.HoveredPingType(Point(200, 240)), WorldPingType::Retreat);

    // The debug switch adds the angle and distance of the cursor over the window.
    debug.GetHudTestState().showPingWheelAngles = true;
    drawn(Point(230, 240));
    ASSERT_EQ(recording.TextStrings().size(), 2u);
    EXPECT_EQ(recording.TextStrings()[1], "Deg: 53.1, Dist: 50.0");
}
