// The HUD's top bar over clients of offline matches of the shipped modes, with the HUD's shipped
// definitions: exactly the mode's bar shows (none in the mode without a script), each bar's team
// windows hold its member count and only the skirmish's show team scores, the member under the
// cursor gives its player's hero to the cursor inputs (nothing between icons or without a bar), the
// world view keeps the screen's top where no bar shows, the bars read their own files, and a window
// that is none of the bars is reported.
#include "Game/Window/Hud/TopBar/HudMasterTopBar.h"

#include "Core/Window/WindowDefSystem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/TopBarHudScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
enum class ShownBar
{
    None,
    Duel,
    Skirmish,
    TryHero
};

struct ModeCase
{
    const char* mode;
    int32_t perTeam;
    ShownBar shown;
};

class HudMasterTopBarTest : public TopBarHudScreen
{
protected:
    HudTopBarTeamPanel* Bar(ShownBar shown)
    {
        switch (shown)
        {
        case ShownBar::Duel:
            return &TopBar().GetDuelTopBar();
        case ShownBar::Skirmish:
            return &TopBar().GetSkirmishTopBar();
        case ShownBar::TryHero:
            return &TopBar().GetTryHeroTopBar();
        default:
            return nullptr;
        }
    }

    // The member windows the team window holds, and of them those on show.
    static int32_t HeldMembers(TeamStatusWindow& team)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
            count += team.Member(i).Parent() == &team ? 1 : 0;
        return count;
    }
    static int32_t VisibleMembers(TeamStatusWindow& team)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
            count += team.Member(i).Parent() == &team && team.Member(i).IsVisible() ? 1 : 0;
        return count;
    }
};

class HudMasterTopBarModeTest : public HudMasterTopBarTest, public testing::WithParamInterface<ModeCase>
{
};

TEST_P(HudMasterTopBarModeTest, OnlyTheModesBarShowsWithItsMembersAndAnswersForTheirHeroes)
{
    const ModeCase& mode = GetParam();
    StartMode(mode.mode, mode.perTeam);
    ASSERT_FALSE(HasFatalFailure());
    capture.Clear();
    ASSERT_TRUE(TopBar().IsVisible());
    for (ShownBar each : {ShownBar::Duel, ShownBar::Skirmish, ShownBar::TryHero})
        EXPECT_EQ(Bar(each)->IsVisible(), each == mode.shown) << Bar(each)->Name();

    // Where the allied team's first member stands on the bar of the mode (the duel's without one).
    HudTopBarTeamPanel& layoutBar = *Bar(mode.shown == ShownBar::None ? ShownBar::Duel : mode.shown);
    TeamMemberStatusWindow& first = layoutBar.GetAlliedTeamStatusWindow().Member(0);
    const Point onFirst = CentreOf(first);
    CursorInputEventParams params;
    if (mode.shown == ShownBar::None)
    {
        EXPECT_FALSE(TopBar().FillCursorParams(onFirst, params)) << "no bar, no member";
        EXPECT_EQ(params.GetLocation(), CursorInputEventLocation::Invalid);
        EXPECT_FALSE(hud->IsPointOverHud(onFirst)) << "the world view keeps the top of the screen";
        EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
        return;
    }
    HudTopBarTeamPanel& bar = *Bar(mode.shown);
    const bool isSkirmish = mode.shown == ShownBar::Skirmish;
    EXPECT_EQ(bar.MaxTeamMemberCount(), isSkirmish ? 5 : 2);
    for (TeamStatusWindow* team : {&bar.GetAlliedTeamStatusWindow(), &bar.GetEnemyTeamStatusWindow()})
    {
        SCOPED_TRACE(team->Side());
        EXPECT_EQ(team->Parent(), &bar);
        EXPECT_EQ(HeldMembers(*team), bar.MaxTeamMemberCount());
        EXPECT_EQ(VisibleMembers(*team), mode.perTeam);
        EXPECT_EQ(team->HasTeamScoreLabel(), isSkirmish);
        EXPECT_EQ(team->GetScoreLabel().Parent() == team, isSkirmish);
    }
    EXPECT_TRUE(hud->IsPointOverHud(onFirst));

    // The first ally's icon gives its hero; the enemy side's last member gives the enemy's.
    ASSERT_TRUE(TopBar().FillCursorParams(onFirst, params));
    EXPECT_EQ(params.GetLocation(), CursorInputEventLocation::TeamMemberHeroIcon);
    ASSERT_NE(first.GetPlayer(), nullptr);
    EXPECT_EQ(params.GetUnit(), first.GetPlayer()->IPlayer()->avatar.Hero());
    EXPECT_FALSE(params.HasTerrainPosition());
    TeamMemberStatusWindow& enemy = bar.GetEnemyTeamStatusWindow().Member(mode.perTeam - 1);
    ASSERT_NE(enemy.GetPlayer(), nullptr);
    ASSERT_TRUE(TopBar().FillCursorParams(CentreOf(enemy), params));
    EXPECT_EQ(params.GetUnit(), enemy.GetPlayer()->IPlayer()->avatar.Hero());
    EXPECT_NE(enemy.GetPlayer()->IPlayer()->teamIndex, first.GetPlayer()->IPlayer()->teamIndex);

    // Between the first two icons and on the decoration nothing answers, and the params stay.
    const Rect& firstArea = first.Area();
    const Rect& secondArea = bar.GetAlliedTeamStatusWindow().Member(1).Area();
    ASSERT_LT(firstArea.right, secondArea.left) << "the icons stand apart";
    CursorInputEventParams untouched;
    EXPECT_FALSE(TopBar().FillCursorParams(Point(firstArea.right, onFirst.y), untouched));
    EXPECT_FALSE(TopBar().FillCursorParams(Point(firstArea.left - 1, onFirst.y), untouched));
    EXPECT_EQ(untouched.GetLocation(), CursorInputEventLocation::Invalid);
    EXPECT_EQ(untouched.GetUnit(), nullptr);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

INSTANTIATE_TEST_SUITE_P(
    ShippedModes, HudMasterTopBarModeTest,
    testing::Values(ModeCase{"Highmoor_Duel", 2, ShownBar::Duel}, ModeCase{"Highmoor_Skirmish", 5, ShownBar::Skirmish},
                    ModeCase{"Highmoor_TryHero", 2, ShownBar::TryHero}, ModeCase{"Highmoor_Open", 2, ShownBar::None}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.mode).substr(9); });

TEST_F(HudMasterTopBarTest, TheBarsAreRegisteredAfterTheHudsOwnAndReadTheirOwnFiles)
{
    StartMode("Highmoor_Skirmish", 1);
    ASSERT_FALSE(HasFatalFailure());
    WindowDefSystem& defs = screen->bed.Defs();
    for (const char* name : {"Hud-DuelTopBar", "Hud-SkirmishTopBar", "Hud-TryHeroTopBar"})
        EXPECT_NE(defs.FindSetByName(name), nullptr) << name;
    EXPECT_TRUE(TopBar().GetDef().layout.isValid) << "the master bar's place in the HUD's own file";
    EXPECT_EQ(TopBar().Children().Count(), 3);
    // Each bar holds its own member count and look; the try-hero bar its panel's buttons, the
    // skirmish bar its score labels' card.
    EXPECT_EQ(TopBar().GetDuelTopBar().GetAlliedTeamStatusWindow().GetDef().layout.size.x,
              TopBar().GetTryHeroTopBar().GetAlliedTeamStatusWindow().GetDef().layout.size.x);
    EXPECT_GT(TopBar().GetSkirmishTopBar().GetAlliedTeamStatusWindow().GetDef().layout.size.x,
              TopBar().GetDuelTopBar().GetAlliedTeamStatusWindow().GetDef().layout.size.x);
    TryHeroPanel& practice = TopBar().GetTryHeroTopBar().GetTryHeroPanel();
    EXPECT_EQ(practice.Parent(), &TopBar().GetTryHeroTopBar());
    EXPECT_STREQ(practice.GetResetHeroButton().GetDef().text.GetId(), "Hud_TryHeroReset");
    EXPECT_STREQ(TopBar().GetSkirmishTopBar().GetEnemyTeamStatusWindow().GetScoreLabelDef().infoCardDef.name.GetId(),
                 "Hud_TeamScoreName");
    EXPECT_STREQ(TopBar().GetDuelTopBar().GetEnemyTeamStatusWindow().GetScoreLabelDef().infoCardDef.name.GetId(), "")
        << "the duel's teams have no score keys";
    EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HudMasterTopBarTest, AWindowThatIsNoneOfTheBarsIsReportedAndHidden)
{
    Hud alone(nullptr);
    HudMasterTopBar& bars = alone.GetTopBar();
    for (HudTopBarTeamPanel* bar : {static_cast<HudTopBarTeamPanel*>(&bars.GetDuelTopBar()),
                                    static_cast<HudTopBarTeamPanel*>(&bars.GetSkirmishTopBar()),
                                    static_cast<HudTopBarTeamPanel*>(&bars.GetTryHeroTopBar())})
        EXPECT_FALSE(bar->IsVisible()) << "no client, no script: " << bar->Name();
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_FALSE(bars.IsModeBarVisible(alone.GetFramePanel()));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}
} // namespace
