// The front end's LAN page, game menu and account warning alert as the program draws them, at a
// third of the front end's design size on a headless device, each cut to its own area and compared
// with a kept picture: the page with its entries' hints and both lists, the menu's front-end panel
// outside a match, and a level-2 warning half-way through its buttons' delay on the program's test
// clock.
#include "Game/Window/FrontEnd/AccountWarningAlertDialog.h"
#include "Game/Window/FrontEnd/LanPanel.h"
#include "Game/Window/FrontEnd/MenuDialog.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedFrontEndPicture.h"

#include <gtest/gtest.h>

namespace
{
class FrontEndPictureTest : public ShippedFrontEndPicture
{
protected:
    FrontEndPictureTest()
        : ShippedFrontEndPicture(Size(640, 360))
    {
    }

    ScopedTestClock clock;
};
} // namespace

TEST_F(FrontEndPictureTest, TheLanPageLooksAsKept)
{
    LanPanel& lan = frontEnd.GetLanPanel();
    lan.SetVisible(true);
    ExpectLooksAsKept(lan.Area(), "Tests/Game/Window/FrontEnd/Fixtures/LanPanel.bmp");
    EXPECT_GT(lan.GetDrawnFrameCount(), 0) << "drawn with its backdrop";
}

TEST_F(FrontEndPictureTest, TheMenuOutsideAMatchLooksAsKept)
{
    MenuDialog& menu = frontEnd.GetMenuDialog();
    frontEnd.ShowEscapeMenu();
    ASSERT_TRUE(menu.GetFrontEndPanel().IsVisible());
    ExpectLooksAsKept(menu.DialogFrame().Area(), "Tests/Game/Window/FrontEnd/Fixtures/MenuDialog.bmp");
}

TEST_F(FrontEndPictureTest, AWarningHalfWayThroughItsDelayLooksAsKept)
{
    AccountWarningAlertDialog& alert = frontEnd.GetAccountWarningAlertDialog();
    Qor::AccountWarning warning;
    warning.level = 2;
    warning.gamesRemaining = 3;
    warning.warningReason = Qor::WarningReason::Afk;
    alert.Show(warning);
    clock.Advance(2500);
    ASSERT_FLOAT_EQ(alert.RemainingFraction(), 0.5f);
    ExpectLooksAsKept(alert.DialogFrame().Area(), "Tests/Game/Window/FrontEnd/Fixtures/AccountWarningAlertDialog.bmp");
}
