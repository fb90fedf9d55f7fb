// The score window under the HUD over a client of a match on the shipped map: its tree, its shipped
// definition and scale, when it shows, the team blocks from the active player's side for teams of
// three and five, and a definitions reload reaching every row.
#include "Game/Window/Hud/ScoreWindow/ScoreWindow.h"

#include "Support/ScoreHudScreen.h"
#include "Support/WindowChildNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each test builds its match with StartOnScreen and then checks HasFatalFailure itself, because a
// fatal gtest failure inside a helper returns only from that helper and the test body would run
// on. Rows are reached through Row(relation, index), where relation 0 is the friendly block and 1
// the other team's.
class ScoreWindowTest : public ScoreHudScreen
{
protected:
    // Collects the visibility of one side in index order, so that a single comparison covers shown
    // and hidden rows alike: a team of three gives true for rows 0 to 2 and false for 3 and 4.
    std::vector<bool> RowsShown(int32_t relation)
    {
        std::vector<bool> shown;
        for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
            shown.push_back(Row(relation, i).IsVisible());
        return shown;
    }
};
} // namespace

TEST_F(ScoreWindowTest, ItsTreeIsTheTwoTeamPanelsThenTheNineHeadersWithFiveRowsEachFromItsShippedDefinition)
{
    // Created before StartOnScreen, unlike in the other tests, so that reports made while the
    // window is built and its definition loaded count too.
    OutputCapture capture;
    StartOnScreen(5);
    ASSERT_FALSE(HasFatalFailure());
    // The whole vector is compared, so a changed order of children fails just as a missing one
    // does.
    EXPECT_EQ(
        ChildNamesOf(Score()),
        (std::vector<std::string>{"ScoreWindowTeamPanel", "ScoreWindowTeamPanel", "levelIconPanel", "avatarIconPanel",
                                  "killIconPanel", "deathIconPanel", "assistIconPanel", "minionKillIconPanel",
                                  "glyphsIconPanel", "itemsIconPanel", "heroKitIconPanel"}));
    EXPECT_EQ(Score().GetTemplateRow().Parent(), nullptr) << "the template only carries the definition";
    for (int32_t relation = 0; relation < 2; ++relation)
    {
        for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
        {
            EXPECT_EQ(Row(relation, i).Relation(), relation);
            EXPECT_EQ(Row(relation, i).Index(), i);
        }
    }
    EXPECT_EQ(
        ChildNamesOf(Row(0, 0)),
        (std::vector<std::string>{"AvatarPanel", "HeroLevelLabel", "StatisticsPanel", "StatisticsPanel",
                                  "StatisticsPanel", "StatisticsPanel", "glyphsPanel", "itemsPanel", "HeroKitPanel",
                                  "NotDetectedOverlayPanel", "MutePlayerButton", "MutePlayerButton"}));
    // Rows stack from the shared offset by the stride; every one is of the shared size.
    const Rect& team = Score().GetFriendlyTeamPanel().Area();
    const ScoreWindowTeamMemberPanelSharedDef& shared = Score().GetDef().sharedDef;
    for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
    {
        // Row 0 lies exactly at the offset, since its stride is multiplied by 0; row 2 lies two
        // strides further on. Right and bottom follow from the shared size, not from the next
        // row's position.
        const int32_t left = team.left + shared.topLeftOffset.x + i * shared.stride.x;
        const int32_t top = team.top + shared.topLeftOffset.y + i * shared.stride.y;
        EXPECT_EQ(Row(0, i).Area(), Rect(left, top, left + shared.size.x, top + shared.size.y)) << i;
    }
    screen->Render();
    EXPECT_EQ(screen->painter.BrushesOf("HudScore_Backdrop").size(), 1u);
    // Two sides of five rows make 10. The count needs a match of five a side, because hidden rows
    // of smaller teams would draw no underlay.
    EXPECT_EQ(screen->painter.BrushesOf("HudScore_RowUnderlay").size(), 10u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowTest, ItIsLaidOutAtTheHudScaleTimesTheScoreScale)
{
    settings.hudScale.SetValue(1.5f);
    settings.scoreScale.SetValue(0.5f);
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    screen->bed.SetResolution(kWidth, kHeight);
    EXPECT_FLOAT_EQ(Score().LayoutScale(), 0.5f);
    EXPECT_FLOAT_EQ(Score().TextScale(), 0.5f);
    EXPECT_FLOAT_EQ(Row(1, 2).LayoutScale(), 0.5f) << "every child inherits it";
    const Rect& area = Score().Area();
    // The window's own area shrinks with the scale, not only its contents: 1360 at 0.5 is 680
    // wide.
    EXPECT_EQ(area.right - area.left, 1360 / 2);
}

TEST_F(ScoreWindowTest, ItShowsInTestState1AndOtherwiseOnlyWhileTheScoreKeyIsDown)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    EXPECT_TRUE(Score().IsVisible());
    // StartOnScreen leaves the window showing, so the test state must be cleared before the key
    // rule can be seen at work.
    debug.GetHudTestState().Set(DebugHudTestState::kNone);
    EXPECT_FALSE(Score().IsVisible()) << "no game inputs, so no key held";
    screen->Render();
    EXPECT_TRUE(screen->painter.BrushesOf("HudScore_Backdrop").empty());
    // The hit test follows visibility: the same point counts as over the HUD again as soon as the
    // window shows.
    EXPECT_FALSE(hud->IsPointOverHud(Point(960, 540)));
    debug.GetHudTestState().Set(DebugHudTestState::kScoreWindow);
    EXPECT_TRUE(hud->IsPointOverHud(Point(960, 540)));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowTest, TeamsOfThreeShowThreeRowsAndTheFriendlyBlockIsAlwaysTheActivePlayersTeam)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    const std::vector<bool> three = {true, true, true, false, false};
    EXPECT_EQ(RowsShown(0), three);
    EXPECT_EQ(RowsShown(1), three);
    // Kept across the change of seat below: the same entity must then turn up in Row(1, 0), which
    // proves that the two teams swap blocks.
    const Entity* first = Row(0, 0).Player();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IPlayer()->teamIndex, 0);
    EXPECT_EQ(Row(1, 0).Player()->IPlayer()->teamIndex, 1);

    // Seen from team 1, its players fill the friendly block.
    SeatActivePlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(1, 1));
    EXPECT_EQ(Row(0, 0).Player()->IPlayer()->teamIndex, 1);
    EXPECT_EQ(Row(1, 0).Player(), first);
    // The active player now has seat 1 of team 1, hence row 1 of the friendly block.
    EXPECT_TRUE(Row(0, 1).IsActivePlayer());
    EXPECT_FALSE(Row(1, 1).IsActivePlayer()) << "only on the own team";
    screen->Render();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowTest, TeamsOfFiveFillEveryRowAndAPlayerWithoutAHeroKeepsItsRowHidden)
{
    StartOnScreen(5);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(RowsShown(0), std::vector<bool>(5, true));
    EXPECT_EQ(RowsShown(1), std::vector<bool>(5, true));
    Entity* player = Row(1, 4).Player();
    ASSERT_NE(player, nullptr);
    // Leaves this player without a hero. The row must hide at the next IsVisible call, with no
    // layout or signal in between, and its neighbour must stay.
    player->IPlayer()->avatar.ForgetRefusedHero();
    EXPECT_FALSE(Row(1, 4).IsVisible());
    EXPECT_TRUE(Row(1, 3).IsVisible());
}

TEST_F(ScoreWindowTest, ADefinitionsReloadCopiesTheTemplateIntoAllTenRowsWhichKeepTheirSides)
{
    StartOnScreen(5);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    Score().GetTemplateRow().GetDef().underlay.SetName("HudScore_EnemyBlock");
    // Called directly to run the copying step of a reload without reading a file, so the name just
    // set on the template is what spreads to the rows.
    Score().OnDefsLoaded();
    for (int32_t relation = 0; relation < 2; ++relation)
    {
        for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
        {
            EXPECT_STREQ(Row(relation, i).GetDef().underlay.GetName(), "HudScore_EnemyBlock") << relation << i;
            // Taking over the template's definition must not overwrite what tells the rows apart,
            // their side and index.
            EXPECT_EQ(Row(relation, i).Relation(), relation);
            EXPECT_EQ(Row(relation, i).Index(), i);
        }
    }
    // The rows hold copies: changing one leaves the template and the others alone.
    Row(0, 0).GetDef().underlay.SetName("HudScore_RowUnderlay");
    EXPECT_STREQ(Score().GetTemplateRow().GetDef().underlay.GetName(), "HudScore_EnemyBlock");
    EXPECT_STREQ(Row(0, 1).GetDef().underlay.GetName(), "HudScore_EnemyBlock");
    // The shipped file read again puts the shipped template back into every row.
    screen->bed.RereadWindowFile("Hud-Score");
    // This row still held HudScore_EnemyBlock from the copy made above, so the check passes only
    // if the reread replaced the template and reached the rows again.
    EXPECT_STREQ(Row(1, 3).GetDef().underlay.GetName(), "HudScore_RowUnderlay");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}
