// Window layouts placed in their parents, margins shrinking rectangles, fitting scales and fades.
#include "Core/Window/WindowLayout.h"

#include "Core/Window/DisplayFadeDef.h"
#include "Core/Window/ScaleToFit.h"
#include "Core/Window/WindowMargins.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Sides = WindowAnchors::Sides;

// Marks the layout as valid, since CalculateArea reports one that is not.
WindowLayout MakeLayout(Sides sides, const WindowMargins& margins, const Point& size)
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(sides);
    layout.margins = margins;
    layout.size = size;
    return layout;
}

WindowMargins Margins(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    WindowMargins margins;
    margins.left = left;
    margins.top = top;
    margins.right = right;
    margins.bottom = bottom;
    return margins;
}

struct AreaCase
{
    const char* what;
    Sides sides;
    Rect parent;
    WindowMargins margins;
    Point size;
    // Multiplies the margins and the size but not the parent's rectangle.
    float scale;
    Rect expected;
};

// Parent (100, 200, 900, 800), margins (10, 20, 30, 40) and size (100, 50) unless a row says
// otherwise: centre x = 100 + 400 - 50 = 450, centre y = 200 + 300 - 25 = 475.
const Rect kParent(100, 200, 900, 800);
const WindowMargins kMargins = Margins(10, 20, 30, 40);
const Point kSize(100, 50);

// An axis with one anchored side takes its margin from that side and its length from the size.
// With both sides anchored it is stretched and the size is ignored; with neither it is centred and
// the margins are ignored. BottomLeft: left 100 + 10 = 110, right 110 + 100 = 210, bottom 800 - 40
// = 760, top 760 - 50 = 710. Where the sides would cross, the right or bottom one stops at its
// opposite: margins 80 and 60 in a width of 100 give 80 and 40, so both end at 80.
const AreaCase kAreaCases[] = {
    {"TopRight at scale 1", Sides::TopRight, Rect(0, 0, 800, 600), kMargins, kSize, 1.0f, Rect(670, 20, 770, 70)},
    // Margins (15, 30, 45, 60) and size (150, 75).
    {"TopRight at scale 1.5", Sides::TopRight, Rect(0, 0, 800, 600), kMargins, kSize, 1.5f, Rect(605, 30, 755, 105)},
    {"All with margins beyond the parent stays empty", Sides::All, Rect(0, 0, 100, 100), Margins(80, 70, 60, 50), kSize,
     1.0f, Rect(80, 70, 80, 70)},
    {"None with an odd width truncates its centre", Sides::None, Rect(0, 0, 101, 101), WindowMargins(), Point(10, 10),
     1.0f, Rect(45, 45, 55, 55)},
    {"LeftRight subtracts its left margin", Sides::LeftRight, Rect(100, 0, 500, 100), Margins(10, 0, 0, 0),
     Point(0, 10), 1.0f, Rect(90, 45, 500, 55)},
    {"scaled values truncate toward zero", Sides::TopLeft, Rect(0, 0, 100, 100), Margins(3, 3, 0, 0), Point(3, 3), 1.5f,
     Rect(4, 4, 8, 8)},
    {"negative scaled values truncate toward zero", Sides::TopLeft, Rect(0, 0, 100, 100), Margins(-3, -3, 0, 0),
     Point(3, 3), 1.5f, Rect(-4, -4, 0, 0)},
    {"None", Sides::None, kParent, kMargins, kSize, 1.0f, Rect(450, 475, 550, 525)},
    {"Left", Sides::Left, kParent, kMargins, kSize, 1.0f, Rect(110, 475, 210, 525)},
    {"Right", Sides::Right, kParent, kMargins, kSize, 1.0f, Rect(770, 475, 870, 525)},
    {"Top", Sides::Top, kParent, kMargins, kSize, 1.0f, Rect(450, 220, 550, 270)},
    {"Bottom", Sides::Bottom, kParent, kMargins, kSize, 1.0f, Rect(450, 710, 550, 760)},
    {"LeftRight", Sides::LeftRight, kParent, kMargins, kSize, 1.0f, Rect(90, 475, 870, 525)},
    {"TopBottom", Sides::TopBottom, kParent, kMargins, kSize, 1.0f, Rect(450, 220, 550, 760)},
    {"TopLeft", Sides::TopLeft, kParent, kMargins, kSize, 1.0f, Rect(110, 220, 210, 270)},
    {"TopRight", Sides::TopRight, kParent, kMargins, kSize, 1.0f, Rect(770, 220, 870, 270)},
    {"LeftTopRight", Sides::LeftTopRight, kParent, kMargins, kSize, 1.0f, Rect(110, 220, 870, 270)},
    {"BottomLeft", Sides::BottomLeft, kParent, kMargins, kSize, 1.0f, Rect(110, 710, 210, 760)},
    {"BottomRight", Sides::BottomRight, kParent, kMargins, kSize, 1.0f, Rect(770, 710, 870, 760)},
    {"LeftRightBottom", Sides::LeftRightBottom, kParent, kMargins, kSize, 1.0f, Rect(110, 710, 870, 760)},
    {"LeftTopBottom", Sides::LeftTopBottom, kParent, kMargins, kSize, 1.0f, Rect(110, 220, 210, 760)},
    {"TopRightBottom", Sides::TopRightBottom, kParent, kMargins, kSize, 1.0f, Rect(770, 220, 870, 760)},
    {"All", Sides::All, kParent, kMargins, kSize, 1.0f, Rect(110, 220, 870, 760)},
    {"a stretched side never turns inside out", Sides::LeftTopBottom, Rect(0, 0, 100, 100), Margins(0, 0, 0, 0),
     Point(-20, 0), 1.0f, Rect(0, 0, 0, 100)},
};

TEST(WindowLayoutTest, CalculateAreaPlacesEachSidesValue)
{
    for (const AreaCase& row : kAreaCases)
    {
        // A fresh capture for each row, so that a report is blamed on the row that caused it.
        OutputCapture output;
        const WindowLayout layout = MakeLayout(row.sides, row.margins, row.size);
        EXPECT_EQ(row.expected, layout.CalculateArea(row.parent, row.scale)) << row.what;
        EXPECT_TRUE(output.IsClean()) << row.what;
    }
}

TEST(WindowLayoutTest, ALayoutNotReadIsReportedAndPlacedAnyway)
{
    OutputCapture output;
    WindowLayout layout = MakeLayout(Sides::TopLeft, Margins(1, 2, 0, 0), Point(3, 4));
    layout.isValid = false;
    // Right is 1 + 3 = 4 and bottom 2 + 4 = 6, as for a valid layout. Window::ApplyLayout differs:
    // it leaves the window's area alone when the layout is not valid.
    EXPECT_EQ(Rect(1, 2, 4, 6), layout.CalculateArea(Rect(0, 0, 10, 10), 1.0f));
    EXPECT_EQ((std::vector<std::string>{"isValid"}), output.Asserts());
}

TEST(WindowLayoutTest, SidesOutsideTheSixteenAreReportedAndGiveTheEmptyRectangle)
{
    OutputCapture output;
    // Four sides, each anchored or not, make sixteen combinations. The cast forces a value that is
    // none of them.
    const WindowLayout layout = MakeLayout(static_cast<Sides>(16), kMargins, kSize);
    EXPECT_EQ(Rect(), layout.CalculateArea(kParent, 1.0f));
    EXPECT_EQ((std::vector<std::string>{"false"}), output.Asserts());
}

TEST(WindowLayoutTest, ValuesFromDataBeyondTheIntegerRangeStayInsideIt)
{
    OutputCapture output;
    const WindowLayout layout =
        MakeLayout(Sides::All, Margins(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN), Point(INT32_MAX, INT32_MAX));
    // Three times INT32_MAX does not fit in 32 bits, and converting such a float to an integer is
    // undefined in C++. No exact result is expected, just sides in the right order and no report.
    const Rect area = layout.CalculateArea(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 3.0f);
    EXPECT_LE(area.left, area.right);
    EXPECT_LE(area.top, area.bottom);
    EXPECT_TRUE(output.IsClean());
}

TEST(WindowLayoutTest, CalculateAreaScaledScalesEachAxisByItsOwnFactor)
{
    const WindowLayout layout = MakeLayout(Sides::TopLeft, Margins(10, 10, 0, 0), Point(100, 100));
    // Across, the factor 2 gives left 20 and width 200; down, 0.5 gives top 5 and height 50.
    EXPECT_EQ(Rect(20, 5, 220, 55), layout.CalculateAreaScaled(Rect(0, 0, 800, 600), 2.0f, 0.5f));
}

TEST(WindowLayoutTest, CalculateAreaAtPointPutsTheCornerAtThePoint)
{
    OutputCapture output;
    const WindowLayout bottomRight = MakeLayout(Sides::BottomRight, WindowMargins(), Point(30, 20));
    // The anchors choose which corner of the window lies at the point. For the bottom right corner
    // the area reaches back by the size: 100 - 30 = 70 and 100 - 20 = 80.
    EXPECT_EQ(Rect(70, 80, 100, 100), bottomRight.CalculateAreaAtPoint(Point(100, 100), 1.0f));
    EXPECT_TRUE(output.IsClean());
    // Left alone names no corner, so the call is reported. The check looks for a part of the
    // condition, not its full text.
    const WindowLayout left = MakeLayout(Sides::Left, WindowMargins(), Point(30, 20));
    left.CalculateAreaAtPoint(Point(100, 100), 1.0f);
    ASSERT_EQ(1u, output.Asserts().size());
    EXPECT_NE(std::string::npos, output.Asserts()[0].find("Sides::TopLeft"));
}

TEST(WindowLayoutTest, HorizontalMarginSumCountsOnlyTheAnchoredSides)
{
    const WindowMargins margins = Margins(10, 20, 30, 40);
    EXPECT_EQ(40, MakeLayout(Sides::LeftRight, margins, kSize).HorizontalMarginSum());
    EXPECT_EQ(10, MakeLayout(Sides::LeftTopBottom, margins, kSize).HorizontalMarginSum());
    EXPECT_EQ(30, MakeLayout(Sides::TopRight, margins, kSize).HorizontalMarginSum());
    // Neither left nor right is anchored, so both margins drop out.
    EXPECT_EQ(0, MakeLayout(Sides::TopBottom, margins, kSize).HorizontalMarginSum());
}

TEST(WindowLayoutTest, ShrinkRectMovesEachSideInwardAndNeverPastTheOther)
{
    const WindowMargins margins = Margins(10, 20, 30, 40);
    EXPECT_EQ(Rect(10, 20, 70, 60), margins.ShrinkRect(Rect(0, 0, 100, 100), 1.0f));
    // 15, 30, 45, 60 at 1.5; 7.5 truncates to 7.
    EXPECT_EQ(Rect(15, 30, 55, 40), margins.ShrinkRect(Rect(0, 0, 100, 100), 1.5f));
    EXPECT_EQ(Rect(7, 0, 10, 0), Margins(5, 0, 0, 0).ShrinkRect(Rect(0, 0, 10, 0), 1.5f));
    // The right side would land at 30 - 30 = 0, left of 10, and the bottom at 40 - 40 = 0, above
    // 20. Each stops at its opposite side, which leaves an empty rectangle at (10, 20).
    EXPECT_EQ(Rect(10, 20, 10, 20), margins.ShrinkRect(Rect(0, 0, 30, 40), 1.0f));
}

TEST(WindowLayoutTest, ScaleToFitTakesTheSmallerRatioAndOneForAnEmptySize)
{
    // The width ratio is about 0.67 and the height ratio about 0.95, so the width decides. In the
    // next line the width would allow 1.33 and the height decides.
    EXPECT_FLOAT_EQ(1280.0f / 1920.0f, ScaleToFit(Size(1920, 1080), Size(1280, 1024)));
    EXPECT_FLOAT_EQ(1024.0f / 1080.0f, ScaleToFit(Size(1920, 1080), Size(2560, 1024)));
    // A zero height would mean a division by zero, and a negative width a negative scale. Either
    // one, in the content or in the space, gives 1.
    EXPECT_FLOAT_EQ(1.0f, ScaleToFit(Size(1920, 0), Size(1280, 1024)));
    EXPECT_FLOAT_EQ(1.0f, ScaleToFit(Size(1920, 1080), Size(-1, 1024)));
}

TEST(WindowLayoutTest, DisplayFadeAlphaStaysWhileShownThenFades)
{
    DisplayFadeDef fade;
    fade.displayDuration = 2.0f;
    fade.fadeDuration = 1.0f;
    EXPECT_FLOAT_EQ(1.0f, fade.Alpha(0.5f));
    EXPECT_FLOAT_EQ(1.0f, fade.Alpha(2.0f));
    // A quarter of a second into a fade of one second leaves 1 - 0.25 = 0.75. Past the end of the
    // fade the result stays at 0.
    EXPECT_FLOAT_EQ(0.75f, fade.Alpha(2.25f));
    EXPECT_FLOAT_EQ(0.0f, fade.Alpha(5.0f));
    // With no fade time the alpha drops at once after the display time, and the moment 2.0 itself
    // still counts as shown.
    fade.fadeDuration = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, fade.Alpha(2.0f));
    EXPECT_FLOAT_EQ(0.0f, fade.Alpha(2.01f));
}
} // namespace
