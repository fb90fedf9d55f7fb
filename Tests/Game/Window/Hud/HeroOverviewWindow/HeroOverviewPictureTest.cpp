// The hero overview as the program draws it: a match of five a side on the shipped map with every
// hero last seen at its start, the overview opened by the HUD's toggle on the active player and an
// enemy chosen by a portrait press for its right side, compared, cut to its frame, with a kept
// picture.
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Support/HudPictureScreen.h"

#include <gtest/gtest.h>

namespace
{
class HeroOverviewPictureTest : public HudPictureScreen
{
};
} // namespace

TEST_F(HeroOverviewPictureTest, TheOverviewOfTwoHeroesLooksAsKept)
{
    StartGame(5);
    ASSERT_FALSE(HasFatalFailure());
    client.heroUnit = world.Players().GetPlayer(client.activePlayerIndex)->IPlayer()->avatar.Hero();
    ASSERT_NE(client.heroUnit, nullptr);
    for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
    {
        if (Entity* player = world.Players().GetPlayer(i); player != nullptr)
            player->IPlayer()->lastDetectedState.TakeSnapshot();
    }
    StartHud();
    ASSERT_FALSE(HasFatalFailure());
    hud->ToggleHeroOverview();
    HeroOverviewWindow& overview = hud->GetHeroOverviewWindow();
    ASSERT_TRUE(overview.IsVisible());
    overview.TeamPanel(1).Button(0).PressButton(ButtonPressType::Left);
    ASSERT_NE(overview.RightPlayerIndex(), -1) << "the enemy on the right";
    // The dialog's frame: the dialog itself covers the screen.
    ExpectLooksAsKept(overview, overview.DialogFrameArea(),
                      "Tests/Game/Window/Hud/HeroOverviewWindow/Fixtures/HeroOverviewWindow.bmp");
}
