// The skirmish's top bar as the program draws it: a match of five a side on the shipped map's
// skirmish, the active player the first of team 0, the bar with both teams' members (portraits,
// levels, the own side's bars) and their team scores, the quest window between them (the wait for
// the first quest and the coming quests), compared, cut to the bar's area, with a kept picture.
#include "Game/Window/Hud/TopBar/HudSkirmishTopBar.h"
#include "Support/HudPictureScreen.h"

#include <gtest/gtest.h>

namespace
{
class HudSkirmishTopBarPictureTest : public HudPictureScreen
{
};
} // namespace

TEST_F(HudSkirmishTopBarPictureTest, FiveASideWithTheirScoresLooksAsKept)
{
    StartGame(5, {}, DebugWorldState(), "Highmoor_Skirmish");
    ASSERT_FALSE(HasFatalFailure());
    client.isSetup = true;
    client.SetActivePlayer(client.activePlayerIndex, false);
    StartHud();
    ASSERT_FALSE(HasFatalFailure());
    HudSkirmishTopBar& bar = hud->GetTopBar().GetSkirmishTopBar();
    ASSERT_TRUE(bar.IsVisible());
    ASSERT_FALSE(hud->GetTopBar().GetDuelTopBar().IsVisible());
    ExpectLooksAsKept(bar, bar.Area(), "Tests/Game/Window/Hud/TopBar/Fixtures/SkirmishTopBar.bmp");
}
