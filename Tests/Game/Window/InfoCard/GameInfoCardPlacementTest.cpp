// Where the info card goes, as a table over the eight anchor types at the edges of an 800 x 600
// screen: beside the anchor, kept inside, the one flip of the side types, a card taller than the
// screen, centring on a narrow anchor, and the main-view types at fixed HUD points, with and
// without a HUD.
#include "Core/Window/Window.h"
#include "Game/Window/InfoCard/GameInfoCardMainViewAnchors.h"
#include "Game/Window/InfoCard/GameInfoCardRenderAreaBuilder.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The HUD's card points at a layout scale of 1.5.
class FixedHudPoints : public GameInfoCardMainViewAnchors
{
public:
    Point BottomLeftCardAnchor() const override { return bottomLeft; }
    Point BottomRightCardAnchor() const override { return bottomRight; }
    // At the scale of 1.5 this becomes (6, -12), which moves the point (10, 500) to (16, 488), the
    // card's bottom left corner.
    Point BottomLeftInfoCardAnchorOffset() const override { return Point(4, -8); }
    // At 1.5 this is -7.5 both ways. Truncated toward zero it is -7, so (790, 500) becomes (783,
    // 493); rounding down would give 782 and 492.
    Point BottomRightInfoCardAnchorOffset() const override { return Point(-5, -5); }
    float HudLayoutScale() const override { return 1.5f; }

    // The points are plain fields, so a test can move the HUD without another class, as
    // hudOffScreen does.
    Point bottomLeft = Point(10, 500);
    Point bottomRight = Point(790, 500);
};
} // namespace

TEST(GameInfoCardPlacementTest, EachAnchorTypePlacesTheCardByItsRules)
{
    Window screen("Screen");
    screen.SetArea(Rect(0, 0, 800, 600));
    FixedHudPoints hud;
    FixedHudPoints hudOffScreen;
    // With the offset of (6, -12) the card's bottom left corner lands at (-44, 688), outside the
    // screen on two sides.
    hudOffScreen.bottomLeft = Point(-50, 700);
    const Size card(100, 50);
    // A 40 x 40 anchor with room for the 100 x 50 card on each side, so the cases that use it with
    // that card need neither a flip nor a move.
    const Rect middle(300, 100, 340, 140);
    struct Case
    {
        const char* name;
        GameInfoCardAnchorType type;
        // The main-view cases pass an anchor as well, but their expected places follow from the
        // HUD's point, offset and scale alone.
        Rect anchor;
        Size size;
        const GameInfoCardMainViewAnchors* hud;
        Rect expected;
    };
    // In the case without a second flip, the card would end at 790 + 700 = 1490, so it goes left,
    // to 50 - 700 = -650, and is then moved to 0. Centring adds half the difference in width: 300
    // + (40 - 100) / 2 = 270. With the 39 pixel anchor, -61 / 2 gives -30 and a left edge of 271.
    // The 700 pixel card would end at 800, and moving it up stops at the top, so it runs 100
    // pixels past the bottom.
    const Case cases[] = {
        {"TopLeft: left of the anchor, tops aligned", GameInfoCardAnchorType::TopLeft, middle, card, &hud,
         Rect(200, 100, 300, 150)},
        {"TopLeft at the left edge flips to the right", GameInfoCardAnchorType::TopLeft, Rect(0, 100, 40, 140), card,
         &hud, Rect(40, 100, 140, 150)},
        {"TopRight: right of the anchor", GameInfoCardAnchorType::TopRight, middle, card, &hud,
         Rect(340, 100, 440, 150)},
        {"TopRight at the right edge flips to the left", GameInfoCardAnchorType::TopRight, Rect(760, 100, 800, 140),
         card, &hud, Rect(660, 100, 760, 150)},
        {"TopRight: no second flip, the flipped card kept inside over the anchor", GameInfoCardAnchorType::TopRight,
         Rect(50, 100, 790, 140), Size(700, 50), &hud, Rect(0, 100, 700, 150)},
        {"a card taller than the screen starts at its top", GameInfoCardAnchorType::TopRight, middle, Size(100, 700),
         &hud, Rect(340, 0, 440, 700)},
        {"Top: above, centred on a narrower anchor", GameInfoCardAnchorType::Top, Rect(300, 200, 340, 240), card, &hud,
         Rect(270, 150, 370, 200)},
        {"Top at the top edge is kept inside, over the anchor", GameInfoCardAnchorType::Top, Rect(300, 20, 340, 60),
         card, &hud, Rect(270, 0, 370, 50)},
        {"Bottom: below, the odd pixel of the centring lost toward zero", GameInfoCardAnchorType::Bottom,
         Rect(301, 200, 340, 240), card, &hud, Rect(271, 240, 371, 290)},
        {"Bottom at the bottom edge", GameInfoCardAnchorType::Bottom, Rect(300, 560, 340, 600), card, &hud,
         Rect(270, 550, 370, 600)},
        {"Bottom centred and moved in from the left edge", GameInfoCardAnchorType::Bottom, Rect(0, 200, 20, 240), card,
         &hud, Rect(0, 240, 100, 290)},
        {"BottomLeft: left, bottoms aligned", GameInfoCardAnchorType::BottomLeft, middle, card, &hud,
         Rect(200, 90, 300, 140)},
        {"BottomLeft at the left edge flips", GameInfoCardAnchorType::BottomLeft, Rect(20, 100, 60, 140), card, &hud,
         Rect(60, 90, 160, 140)},
        {"BottomRight: right, bottoms aligned", GameInfoCardAnchorType::BottomRight, middle, card, &hud,
         Rect(340, 90, 440, 140)},
        {"BottomRight at the right edge flips", GameInfoCardAnchorType::BottomRight, Rect(740, 100, 780, 140), card,
         &hud, Rect(640, 90, 740, 140)},
        {"MainViewBottomLeft: the HUD's point and its offset at the HUD's scale",
         GameInfoCardAnchorType::MainViewBottomLeft, middle, card, &hud, Rect(16, 438, 116, 488)},
        {"MainViewBottomRight: the offset truncated toward zero", GameInfoCardAnchorType::MainViewBottomRight, middle,
         card, &hud, Rect(683, 443, 783, 493)},
        {"the main-view types are not kept inside", GameInfoCardAnchorType::MainViewBottomLeft, middle, card,
         &hudOffScreen, Rect(-44, 638, 56, 688)},
    };
    OutputCapture output;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Rect placed = GameInfoCardRenderAreaBuilder::Build(screen, c.type, c.size, c.anchor, c.hud);
        // Prints the four edges, so a failing case shows where the card went.
        EXPECT_EQ(placed, c.expected) << placed.left << ", " << placed.top << ", " << placed.right << ", "
                                      << placed.bottom;
    }
    // Moving, flipping or overflowing a card is normal placement: none of these cases may raise a
    // report.
    EXPECT_TRUE(output.Reports().empty());
}

TEST(GameInfoCardPlacementTest, WithoutAHudOrAnchorTheCardHasNoPlace)
{
    Window screen("Screen");
    screen.SetArea(Rect(0, 0, 800, 600));
    struct Case
    {
        GameInfoCardAnchorType type;
        const char* report;
    };
    // The main-view types fail on the missing HUD. Invalid and the first value past the enum fail
    // as unknown types, and no HUD would help them.
    const Case cases[] = {
        {GameInfoCardAnchorType::MainViewBottomLeft, "hud != NULL"},
        {GameInfoCardAnchorType::MainViewBottomRight, "hud != NULL"},
        {GameInfoCardAnchorType::Invalid, "false"},
        {static_cast<GameInfoCardAnchorType>(kGameInfoCardAnchorTypeCount), "false"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        // A new capture for each case, so the comparison below sees only that case's assert.
        OutputCapture output;
        // A failed placement is the default Rect, so a caller can tell it from a placed card,
        // which has a size.
        EXPECT_EQ(
            GameInfoCardRenderAreaBuilder::Build(screen, c.type, Size(100, 50), Rect(300, 100, 340, 140), nullptr),
            Rect());
        EXPECT_EQ(output.Asserts(), std::vector<std::string>{c.report});
    }
}
