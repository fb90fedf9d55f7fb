/*
 * Drives one chat container, holding the General and Combat channels, through presses, releases
 * and rendered frames, and checks its rectangle, its tabs and which channel is open. A press only
 * decides what is grabbed: the rectangle changes in the next OnRender, which reads the cursor, and
 * a release ends the grab. While no channel is open the container lets the mouse through, so the
 * tests that grab or click it call Open() first.
 */
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Input/GameInputs.h"
#include "Support/HudChatBed.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using HotSpot = HudChatChannelContainerWindow::ResizeHotSpot;

// Builds the event for releases too, since both handlers take the same type.
MouseButtonEvent Press(int32_t x, int32_t y)
{
    MouseButtonEvent event;
    event.button = MouseButton::Left;
    event.cursorX = x;
    event.cursorY = y;
    return event;
}

// One frame of the container with the cursor there.
void FrameAt(HudChatChannelContainerWindow& container, int32_t x, int32_t y)
{
    WindowRenderContext context;
    context.cursorX = x;
    context.cursorY = y;
    container.OnRender(context);
}

class HudChatChannelContainerWindowTest : public testing::Test
{
protected:
    HudChatChannelContainerWindowTest()
    {
        HudChatConfiguration layout;
        HudChatContainerConfiguration& entry = layout.containers.PushBack();
        entry.channelTypes.PushBack(HudChatChannelType::General);
        entry.channelTypes.PushBack(HudChatChannelType::Combat);
        // [100, 300, 500, 450] in the 1280 x 720 root.
        entry.bottomLeftOffset = Point(100, -420);
        // The offset runs from the root's bottom-left corner to the container's top-left one: top
        // = 720 - 420 = 300, and bottom = 300 + 150 = 450.
        entry.size = Size(400, 150);
        bed.chat.ApplyConfiguration(layout);
    }

    HudChatChannelContainerWindow& Container() { return bed.chat.GetContainer(0); }
    // Opened for team chat: the top bar shows and the mouse is taken.
    void Open() { bed.chat.GetChannelWindow(HudChatChannelType::General).Activate(HudChatActivateType::SendToTeam); }

    // Declared before the bed, so it is constructed first and destroyed last, and the bed's whole
    // life falls inside it.
    OutputCapture output;
    HudChatBed bed;
};
} // namespace

TEST_F(HudChatChannelContainerWindowTest, DraggingByTheTopBarStopsAtTheRootEdgesKeepingTheSize)
{
    HudChatChannelContainerWindow& container = Container();
    ASSERT_EQ(container.Area(), Rect(100, 300, 500, 450));
    EXPECT_FALSE(container.OnMouseButtonPressed(Press(400, 310))) << "idle, the mouse passes";
    EXPECT_TRUE(container.IgnoresMouse(Point(400, 310)));
    Open();
    ASSERT_TRUE(container.IsTopBarShown());
    // The two tabs end at x = 300, and the resize zone along the top edge is 6 high, so (400, 315)
    // hits neither and starts a drag.
    ASSERT_TRUE(container.OnMouseButtonPressed(Press(400, 315))) << "right of the tabs, on the bar";
    ASSERT_TRUE(container.IsDragging());
    // The grabbed point stays under the cursor: a move by (-100, -100) takes the left edge from
    // 100 to 0 and the top from 300 to 200.
    FrameAt(container, 300, 215);
    EXPECT_EQ(container.Area(), Rect(0, 200, 400, 350));
    FrameAt(container, -500, -500);
    EXPECT_EQ(container.Area(), Rect(0, 0, 400, 150)) << "stopped at the top-left corner";
    // The furthest top-left corner that keeps the size is (1280 - 400, 720 - 150) = (880, 570).
    FrameAt(container, 5000, 5000);
    EXPECT_EQ(container.Area(), Rect(880, 570, 1280, 720)) << "and at the bottom-right one";
    EXPECT_EQ(container.BottomLeftOffset(), Point(880, -150));
    EXPECT_EQ(container.GetSize(), Size(400, 150));
    container.OnMouseButtonReleasedAnywhere(Press(5000, 5000));
    EXPECT_FALSE(container.IsDragging());
    // The streamed text is evaluated only when the check fails, so the first report is read only
    // when there is one.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatChannelContainerWindowTest, EachZoneResizesItsEdgesWithinTheRootAndTheMinimum)
{
    // One press and one cursor move from [100, 300, 500, 450]. The distance from the press to the
    // edge is kept: in "top left" the press lies 2 inside both edges, so a cursor at (52, 252)
    // puts them at 50 and 250. At a limit the moved edge stops and the opposite one stays: "left
    // to its minimum" ends at 500 - 200 = 300.
    struct Case
    {
        const char* name;
        Point press;
        HotSpot hotSpot;
        Point moveTo;
        Rect area;
    };
    // Minimum 200 x 30 (two tabs on the bar); zones 6 wide, the left before the right.
    const std::vector<Case> cases = {
        {"top left", {102, 302}, HotSpot::TopLeft, {52, 252}, Rect(50, 250, 500, 450)},
        {"top", {300, 300}, HotSpot::Top, {300, -100}, Rect(100, 0, 500, 450)},
        {"top right", {498, 303}, HotSpot::TopRight, {2000, 303}, Rect(100, 300, 1280, 450)},
        {"right", {500, 400}, HotSpot::Right, {100, 400}, Rect(100, 300, 300, 450)},
        {"bottom right", {497, 449}, HotSpot::BottomRight, {597, 2000}, Rect(100, 300, 600, 720)},
        {"bottom", {300, 446}, HotSpot::Bottom, {300, 100}, Rect(100, 300, 500, 330)},
        {"bottom left", {100, 450}, HotSpot::BottomLeft, {-300, 460}, Rect(0, 300, 500, 460)},
        {"left to its minimum", {104, 400}, HotSpot::Left, {1000, 400}, Rect(300, 300, 500, 450)},
    };
    Open();
    for (const Case& c : cases)
    {
        // Without this reset a row would start from the rectangle the row before it left.
        Container().Place(Point(100, -420), Size(400, 150));
        EXPECT_EQ(Container().HotSpotAt(c.press), c.hotSpot) << c.name;
        ASSERT_TRUE(Container().OnMouseButtonPressed(Press(c.press.x, c.press.y))) << c.name;
        FrameAt(Container(), c.moveTo.x, c.moveTo.y);
        EXPECT_EQ(Container().Area(), c.area) << c.name;
        EXPECT_EQ(Container().GetSize(), Size(c.area.right - c.area.left, c.area.bottom - c.area.top)) << c.name;
        Container().OnMouseButtonReleasedAnywhere(Press(c.moveTo.x, c.moveTo.y));
        EXPECT_EQ(Container().GetResizeHotSpot(), HotSpot::None) << c.name;
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatChannelContainerWindowTest, TheTabsStandSideBySideOnTheFootOfTheTopBar)
{
    HudChatChannelContainerWindow& two = Container();
    // TabAt answers the tab's index, or -1 where there is none. Each tab is 100 wide, so tab 0
    // covers x from 100 and tab 1 from 200.
    EXPECT_EQ(two.TabAt(Point(150, 320)), 0);
    EXPECT_EQ(two.TabAt(Point(250, 320)), 1);
    EXPECT_EQ(two.TabAt(Point(350, 320)), -1);
    EXPECT_EQ(two.TabAt(Point(150, 302)), -1) << "the tabs stand on the bar's foot, 26 of its 30";
    EXPECT_EQ(two.TabRect(1), Rect(200, 304, 300, 330));
    EXPECT_EQ(two.MinimumSize(), Size(200, 30));
}

TEST_F(HudChatChannelContainerWindowTest, AClickOutsideClosesTheEntryAndOneInsideDoesNot)
{
    HudChatChannelWindow& general = bed.chat.GetChannelWindow(HudChatChannelType::General);
    Open();
    Container().OnMouseButtonReleasedAnywhere(Press(300, 400));
    EXPECT_TRUE(general.IsActive()) << "inside";
    Container().OnMouseButtonReleasedAnywhere(Press(900, 100));
    EXPECT_FALSE(general.IsActive()) << "outside";
    EXPECT_FALSE(Container().IsTopBarShown());
    // A press on the second tab shows and opens it.
    Open();
    // Combat was added second in the layout, so x = 250 falls on its tab.
    ASSERT_TRUE(Container().OnMouseButtonPressed(Press(250, 320)));
    EXPECT_EQ(Container().GetVisibleChannelWindow(), &bed.chat.GetChannelWindow(HudChatChannelType::Combat));
    EXPECT_FALSE(general.IsActive());
}

TEST_F(HudChatChannelContainerWindowTest, APostForAChannelTheContainerLacksIsReportedAndDropped)
{
    // The layout gives this container only General and Combat, so no window is found for the post.
    // The chat still has a Twitch window of its own, whose zero line count shows that the message
    // did not end up there.
    Container().AddTwitchMessage("viewer", "hello");
    ASSERT_EQ(output.Asserts().size(), 1u);
    EXPECT_NE(output.Asserts()[0].find("channelWindow != NULL"), std::string::npos);
    EXPECT_EQ(bed.chat.GetChannelWindow(HudChatChannelType::Twitch).GetReceiveListBox().LineCount(), 0);
}
