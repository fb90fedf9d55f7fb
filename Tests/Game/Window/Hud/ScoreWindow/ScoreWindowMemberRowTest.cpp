// The rows of the score window over a client of a match on the shipped map: the mute buttons by
// side and seat, muting twice, the computer seat under the debug switches, the statistic bars, an
// empty consumable slot, a hero in the fog under the overlay, a template with a wrong glyph
// count, and the seat's hero kit as pip bars and as a card.
#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/RenderDebugSettings.h"
#include "Game/UserInterface/HeroKitAttributeBarsRenderData.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Game/World/Const/WorldStatisticData.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/WorldConst.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScoreHudScreen.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Tests of single rows on the score screen the base puts up. Row(team, member) picks a row,
// StartOnScreen() comes first in each test, and the painter's record of the last rendered frame is
// what the drawing checks read.
class ScoreWindowMemberRowTest : public ScoreHudScreen
{
protected:
    // Compares whole printed lines, so the text must be exact, account number included; part of a
    // line does not count.
    bool HasLine(const OutputCapture& capture, const std::string& line) const
    {
        const std::vector<std::string> lines = capture.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // For rows of human players: it reads the details of the person in the seat, so it must not be
    // used on a row whose slot is null.
    int64_t AccountOf(const ScoreWindowTeamMemberPanel& row) const { return row.Slot()->HumanDetails().accountId; }
    // The lit pips the last frame drew in each of the cell's three bars.
    std::vector<size_t> LitPipsPerBar(const ScoreWindowHeroKitPanel& cell) const
    {
        std::vector<size_t> lit;
        for (int32_t type = 0; type < kHeroKitAttributeBarTypeCount; ++type)
        {
            // Worked out from the cell's area and scale in the way the layouts are applied, so the
            // helper follows the cell wherever the window puts it.
            const Rect bar = cell.Look()->pipBarDatas[type].layout.CalculateArea(cell.Area(), cell.LayoutScale());
            size_t count = 0;
            // The frame holds the lit pips of each row under one brush name, so the position alone
            // assigns a pip to a bar. A pip belongs to the bar in which its left edge lies, and it
            // has to fit the bar's height.
            for (const RecordingPainter::DrawnBrush& pip : screen->painter.BrushesOf("HudScore_Pip"))
            {
                // Rounded pip lengths may carry the last pip a pixel past the bar's right edge.
                if (pip.rect.left >= bar.left && pip.rect.left < bar.right && pip.rect.top >= bar.top &&
                    pip.rect.bottom <= bar.bottom)
                    ++count;
            }
            lit.push_back(count);
        }
        return lit;
    }
};
} // namespace

TEST_F(ScoreWindowMemberRowTest, TheLocalRowHasNoMutesAnAllyBothAndAnEnemyTheChatMuteOnly)
{
    StartOnScreen(3);
    // A fatal failure inside the helper only leaves the helper. Without this check the test would
    // go on with rows that were never set up.
    ASSERT_FALSE(HasFatalFailure());
    // Begins after the start, so a report while the screen is built is not counted against the
    // rows.
    OutputCapture capture;
    ScoreWindowTeamMemberPanel& own = Row(0, 0);
    ASSERT_TRUE(own.IsActivePlayer());
    EXPECT_FALSE(own.GetMuteTextButton().IsVisible());
    EXPECT_FALSE(own.GetMuteVoiceButton().IsVisible());
    EXPECT_TRUE(Row(0, 1).GetMuteTextButton().IsVisible());
    EXPECT_TRUE(Row(0, 1).GetMuteVoiceButton().IsVisible());
    // Chat reaches both teams, so an enemy can be muted there, while the voice button stays hidden
    // for him.
    EXPECT_TRUE(Row(1, 0).GetMuteTextButton().IsVisible());
    EXPECT_FALSE(Row(1, 0).GetMuteVoiceButton().IsVisible()) << "voice is the own team's";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, PressingTheChatMuteTwiceIgnoresTheAccountAndThenNoLonger)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScoreWindowTeamMemberPanel& enemy = Row(1, 2);
    const int64_t account = AccountOf(enemy);
    // The first press goes through a real click, which shows that the button can be hit where it
    // is drawn. The second calls the button directly; both must act on the same account.
    screen->bed.Click(MouseButton::Left, CentreOf(enemy.GetMuteTextButton()));
    EXPECT_TRUE(ignoreList.IsIgnored(account));
    EXPECT_TRUE(enemy.IsChatMuted());
    EXPECT_TRUE(enemy.GetMuteTextButton().IsActive()) << "drawn muted";
    enemy.GetMuteTextButton().PressButton(ButtonPressType::Left);
    // The button is a toggle: the second press takes the account off the list again, and the
    // active look follows the list.
    EXPECT_FALSE(ignoreList.IsIgnored(account));
    EXPECT_FALSE(enemy.GetMuteTextButton().IsActive());
    // The voice button of an ally blocks the account in the team's voice chat.
    ScoreWindowTeamMemberPanel& ally = Row(0, 1);
    ally.GetMuteVoiceButton().PressButton(ButtonPressType::Left);
    // Blocking is seen in the line printed by the voice chat client, which names the account and
    // the new state. Such a line is no report, so the capture still counts as clean below.
    EXPECT_TRUE(HasLine(capture, "WorldClientVoiceChat::SetIsTeamMemberBlocked { AccountId:" +
                                     std::to_string(AccountOf(ally)) + " , IsBlocked:true }"));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, AComputerRowShowsAndMutesOnlyUnderTheDebugSwitchesAndNoAccountIsRead)
{
    const int32_t computerSeat = 1;
    // The second argument lists the seats given to computers. Seat 1 is the second member of team
    // 0, hence Row(0, 1).
    StartOnScreen(3, {computerSeat});
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScoreWindowTeamMemberPanel& computer = Row(0, 1);
    ASSERT_TRUE(computer.IsComputerPlayer());
    EXPECT_FALSE(computer.GetMuteTextButton().IsVisible());
    DebugHudTestState& state = debug.GetHudTestState();
    // The two switches are separate: this one shows the buttons, in their unmuted state, and the
    // next one makes both look muted.
    state.showComputerMuteButtons = true;
    EXPECT_TRUE(computer.GetMuteTextButton().IsVisible());
    EXPECT_TRUE(computer.GetMuteVoiceButton().IsVisible());
    EXPECT_FALSE(computer.GetMuteTextButton().IsActive());
    state.showComputersAsMuted = true;
    EXPECT_TRUE(computer.GetMuteTextButton().IsActive());
    EXPECT_TRUE(computer.GetMuteVoiceButton().IsActive());
    // A computer has no account behind its seat, so pressing either button must neither change a
    // list nor cause a report.
    computer.GetMuteTextButton().PressButton(ButtonPressType::Left);
    computer.GetMuteVoiceButton().PressButton(ButtonPressType::Left);
    screen->Render(CentreOf(computer.GetMuteTextButton()));
    EXPECT_TRUE(capture.IsClean()) << "a computer seat's account is never asked: "
                                   << testing::PrintToString(capture.Reports());
    // A clean capture would not show an account number of 0 being put on the ignore list, since
    // that is a printed line, so the line is looked for by itself.
    EXPECT_FALSE(HasLine(capture, "IgnoreList::AddAccountToIgnore : 0"));
}

TEST_F(ScoreWindowMemberRowTest, StatisticBarsFollowTheBestPlayerAndAMaximumOf0DrawsAnEmptyBarAndTheNumber0)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScoreWindowStatisticsPanel& kills = Row(0, 0).GetStatisticsPanel(0);
    ASSERT_EQ(kills.StatisticType(), WorldStatisticType::HeroKills);
    // With a best value of 0 the share is defined as 0 instead of being divided out.
    EXPECT_FLOAT_EQ(kills.Fraction(), 0.0f) << "nobody has a kill";
    // Renders once while the maximum is still 0, so that the final check for reports covers this
    // state too.
    screen->Render();
    const Entity* best = Row(1, 1).Player();
    const Entity* own = Row(0, 0).Player();
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, best->IPlayer()->playerIndex, 8.0f);
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, own->IPlayer()->playerIndex, 2.0f);
    // The share is taken against the best player of the match, not of the team: 2 of the enemy's 8
    // kills is a quarter, and the best player's own bar is full.
    EXPECT_FLOAT_EQ(kills.Fraction(), 0.25f);
    EXPECT_FLOAT_EQ(Row(1, 1).GetStatisticsPanel(0).Fraction(), 1.0f);
    screen->Render();
    const std::vector<RecordingPainter::DrawnBrush> underlays = screen->painter.BrushesOf("HudScore_BarUnderlay");
    const Rect& cell = kills.Area();
    bool found = false;
    for (const RecordingPainter::DrawnBrush& drawn : underlays)
    {
        // The rows draw their bars with the same brush, so the bar of this cell is found by its
        // corner, which is inset by 6 from the cell's.
        if (drawn.rect.left == cell.left + 6 && drawn.rect.top == cell.top + 6)
        {
            // The inset of 6 on both sides takes 12 off the cell's width, and a quarter of the
            // rest is the expected length.
            EXPECT_EQ(drawn.rect.right, cell.left + 6 + (cell.right - cell.left - 12) / 4);
            found = true;
        }
    }
    EXPECT_TRUE(found) << "the bar's underlay a quarter of the bar long";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, AnEmptyConsumableSlotDrawsItsEmptyOverlayThenItsOverlay)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScoreWindowTeamMemberPanel& row = Row(0, 0);
    int32_t consumable = -1;
    // Stops at the first consumable slot. The value -1 stands for none found and fails the check
    // below before it is used as an index.
    for (int32_t i = 0; i < ScoreWindowTeamMemberPanel::kItemSlotCount && consumable == -1; ++i)
    {
        if (row.GetItemPanel(i).IsConsumableSlot())
            consumable = i;
    }
    ASSERT_NE(consumable, -1);
    ASSERT_EQ(row.GetItemPanel(consumable).Item(), nullptr);
    screen->Render();
    const Rect& area = row.GetItemPanel(consumable).Area();
    std::vector<const Brush*> drawn;
    for (const char* name : {"HudScore_EmptyConsumableSlot", "HudScore_ConsumableSlotFrame"})
    {
        for (const RecordingPainter::DrawnBrush& brush : screen->painter.BrushesOf(name))
        {
            // Other rows draw the same two brushes, so only those that fill exactly this slot are
            // counted.
            if (brush.rect == area)
                drawn.push_back(brush.brush);
        }
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, AnEnemyHeroInTheFogIsCoveredByTheOverlayButNotItsButton)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScoreWindowTeamMemberPanel& enemy = Row(1, 0);
    EXPECT_TRUE(enemy.GetOverlay().IsVisible());
    EXPECT_FALSE(Row(0, 1).GetOverlay().IsVisible()) << "an ally is seen";
    // Listing the hero as detected is enough to lift the overlay. The visibility is worked out at
    // each query, so no frame is needed in between.
    client.detectedUnits.push_back(enemy.Hero());
    EXPECT_FALSE(enemy.GetOverlay().IsVisible());
    // Puts the hero back in the fog, because the frame rendered next has to contain the overlay.
    client.detectedUnits.pop_back();
    screen->Render();
    const Rect& row = enemy.Area();
    bool covered = false;
    // The overlay is a plain rect without a brush, so it is looked for among the drawn rects, by
    // the area of the whole row.
    for (const PaintRect& rect : screen->painter.drawnRects)
        covered = covered || rect.rect == row;
    EXPECT_TRUE(covered);
    // The buttons are drawn after the overlay.
    const std::vector<Window*> children(enemy.Children().begin(), enemy.Children().end());
    // Children are drawn in their order, so a later one lies on top. The copy into a vector lets
    // the two positions be compared.
    const auto overlay = std::find(children.begin(), children.end(), &enemy.GetOverlay());
    const auto button = std::find(children.begin(), children.end(), &enemy.GetMuteTextButton());
    EXPECT_LT(overlay, button);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, ATemplateWithAWrongGlyphCountIsReportedAndTheSlotsKeepTheirDefinitions)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    // Copied as a string, since the definition it comes from is about to be read again.
    const std::string before = Row(0, 0).GetGlyphPanel(0).GetDef().underlay.GetName();
    // The shipped file is read from the data directory, but the changed text goes to the test
    // bed's data, so the shipped one stays as it is.
    std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Window/Hud-Score.window");
    const std::string::size_type at = text.find("\tglyphPanelCount 2");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 18 characters long: the tab, 15 letters, a space and the digit. It
    // changes the count alone, while the glyph blocks of the file stay at two.
    text.replace(at, 18, "\tglyphPanelCount 3");
    screen->bed.Data().Write("Window/Hud-Score.window", text);
    // Starts before the second reading, in which the count is checked.
    OutputCapture capture;
    screen->bed.RereadWindowFile("Hud-Score");
    bool reported = false;
    // Looks for the message inside each error, as it may come with more text around it, such as
    // where it was found.
    for (const std::string& error : capture.Errors())
        reported = reported || error.find("glyphPanelCount does not have correct count. 3 specified but 2 required.") !=
                                   std::string::npos;
    EXPECT_TRUE(reported) << testing::PrintToString(capture.Errors());
    // The slots must not be left empty or half read by the refused template.
    EXPECT_EQ(Row(0, 0).GetGlyphPanel(0).GetDef().underlay.GetName(), before);
}

TEST_F(ScoreWindowMemberRowTest, ACompoundStatisticDrawsAdjacentSegmentsByItsSubValuesWithinTheBar)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(g_worldConst, nullptr);
    // The two parts of the non-hero kills draw in brushes of their own.
    const std::string minionBrush =
        g_worldConst->worldStatistics.statistics[static_cast<int32_t>(WorldStatisticType::MinionKills)]
            .barBrush.GetName();
    const std::string wardBrush =
        g_worldConst->worldStatistics.statistics[static_cast<int32_t>(WorldStatisticType::WardKills)]
            .barBrush.GetName();
    // The segments are told apart by brush alone, so the test would mean nothing if both parts
    // used the same one.
    ASSERT_NE(minionBrush, wardBrush);
    OutputCapture capture;
    const int32_t own = Row(0, 0).Player()->IPlayer()->playerIndex;
    const int32_t best = Row(1, 0).Player()->IPlayer()->playerIndex;
    // The local player has 3 wave minions and 1 ward, together 4 non-hero kills. The best player
    // has 8, so the bar is half full, and three quarters of that half belong to the minions.
    world.Statistics().SetPlayerValue(WorldStatisticType::WaveMinionKills, own, 3.0f);
    world.Statistics().SetPlayerValue(WorldStatisticType::WardKills, own, 1.0f);
    world.Statistics().SetPlayerValue(WorldStatisticType::WaveMinionKills, best, 8.0f);
    ScoreWindowStatisticsPanel& cell = Row(0, 0).GetStatisticsPanel(3);
    ASSERT_EQ(cell.StatisticType(), WorldStatisticType::NonHeroKills);
    ASSERT_FLOAT_EQ(Row(0, 0).StatisticValue(WorldStatisticType::NonHeroKills), 4.0f);
    EXPECT_FLOAT_EQ(cell.Fraction(), 0.5f);
    screen->Render();
    const Rect& area = cell.Area();
    // Keeps the brushes at the bar's top edge inside this cell, which drops the segments other
    // rows and columns draw with the same brush.
    auto inCell = [&](const char* name) {
        std::vector<Rect> rects;
        for (const RecordingPainter::DrawnBrush& drawn : screen->painter.BrushesOf(name))
        {
            if (drawn.rect.top == area.top + 6 && drawn.rect.left >= area.left && drawn.rect.right <= area.right)
                rects.push_back(drawn.rect);
        }
        return rects;
    };
    const std::vector<Rect> minionSegments = inCell(minionBrush.c_str());
    const std::vector<Rect> wardSegments = inCell(wardBrush.c_str());
    // Fatal, as the first elements are read below.
    ASSERT_EQ(minionSegments.size(), 1u);
    ASSERT_EQ(wardSegments.size(), 1u);
    const int32_t barLeft = area.left + 6;
    // The end of the filled part: half of the cell's width less the inset of 6 on each side.
    const int32_t barRight = barLeft + (area.right - area.left - 12) / 2;
    EXPECT_EQ(minionSegments[0].left, barLeft);
    EXPECT_EQ(minionSegments[0].right, wardSegments[0].left) << "adjacent";
    // The lengths are rounded to pixels, and the sum of the rounded segments must not go beyond
    // the filled part.
    EXPECT_LE(wardSegments[0].right, barRight) << "never past the bar";
    const int32_t width = barRight - barLeft;
    // Three of the four kills, with one pixel allowed for rounding.
    EXPECT_NEAR(minionSegments[0].right - minionSegments[0].left, width * 3 / 4, 1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ScoreWindowMemberRowTest, TheHeroKitCellDrawsTheSeatsKitAsThreePipBarsAndItsCardAnchoredOnTheCell)
{
    StartOnScreen(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(g_worldConst, nullptr);
    const HeroKitsConstData& kits = g_worldConst->heroKits;
    ASSERT_GT(kits.totalMaxAttributePipValue, 1);
    // The attribute behind the attack bar is looked up by its bar type, so the test does not
    // depend on the order of the attributes in the data.
    int32_t attack = -1;
    for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount && attack == -1; ++i)
    {
        if (kits.attribute[i].barType == HeroKitAttributeBarType::Attack)
            attack = i;
    }
    ASSERT_NE(attack, -1);
    ScoreWindowTeamMemberPanel& row = Row(1, 1);
    const int32_t seat = world.GetPlayerSlots().FindSlotIndexOnTeam(1, 1);
    // The kit is written through the world's slots and read through the row, so both must mean the
    // same seat.
    ASSERT_EQ(&world.GetPlayerSlots().Slot(seat), row.Slot());
    PlayerSlotHeroKit kit;
    // Half of the allowed points go into one attribute and none into the rest, which should light
    // one bar further than the other two.
    kit._attributePoints[attack] = kits.totalMaxAttributePoints / 2;
    world.GetPlayerSlots().Slot(seat)._heroState._heroKit = kit;
    // The expected numbers come from the data's own conversion from points to pips. An attribute
    // without points is converted as well, because its pip value need not be 0.
    const size_t attackPips = static_cast<size_t>(kits.GetAttributePipValue(kit._attributePoints[attack]));
    const size_t noPips = static_cast<size_t>(kits.GetAttributePipValue(0));
    ASSERT_GT(attackPips, noPips) << "the kit lights more attack pips than an empty one";
    OutputCapture capture;
    ScoreWindowHeroKitPanel& cell = row.GetHeroKitPanel();
    ASSERT_NE(cell.Look(), nullptr);
    screen->Render();
    // The attack bar comes first; the two bars without points show the value of an empty
    // attribute.
    EXPECT_EQ(LitPipsPerBar(cell), (std::vector<size_t>{attackPips, noPips, noPips}));
    EXPECT_EQ(LitPipsPerBar(Row(0, 0).GetHeroKitPanel()), (std::vector<size_t>{noPips, noPips, noPips}))
        << "each row draws its own seat's kit";
    const size_t full = static_cast<size_t>(kits.totalMaxAttributePipValue);
    // The switch lights the bars to their maximum whatever the kit holds. It is turned off again
    // below, since the card has to show the real kit.
    debug.GetRenderDebugSettings().lightAllHeroKitAttributePips.SetValue(true);
    screen->Render();
    EXPECT_EQ(LitPipsPerBar(cell), (std::vector<size_t>{full, full, full}));
    debug.GetRenderDebugSettings().lightAllHeroKitAttributePips.SetValue(false);

    // The card: the kit under its quick icon, anchored on the cell; a row without a seat has none.
    GameInfoCard card;
    // Gives the card's quick icon the look of the cell, so its lit pips use the same brush and can
    // be counted by the same name.
    card.GetDef().rendererDef.heroKitRendererDef.heroKitQuickIconRenderData = *cell.Look();
    // Renders to a window and not to null, because the pips the card draws are counted afterwards.
    // The new recording holds the card alone, without the score window's own pips.
    const auto fill = [&](ScoreWindowHeroKitPanel& filled) {
        screen->painter.Start(screen->bed.Root().Area());
        WindowRenderContext context;
        context.painter = &screen->painter.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        filled.FillGameInfoCard(card, CentreOf(filled));
        // The anchor is read before the render ends and returned by value.
        const GameInfoCardAnchorType anchor = renderer.GetAnchorType();
        const Rect anchorArea = renderer.GetAnchorArea();
        renderer.EndRenderToWindow();
        screen->painter.Finish();
        return std::make_pair(anchor, anchorArea);
    };
    EXPECT_EQ(fill(cell), std::make_pair(GameInfoCardAnchorType::TopLeft, cell.Area()));
    // One bar with the attack pips and two with those of an empty attribute, which is the same
    // total as in the cell.
    EXPECT_EQ(screen->painter.BrushesOf("HudScore_Pip").size(), attackPips + 2 * noPips) << "the quick icon's lit pips";
    // Each team has three players, so the fourth row has no seat. It leaves the card without an
    // anchor, although the call before anchored the same card.
    ScoreWindowHeroKitPanel& seatless = Row(0, 3).GetHeroKitPanel();
    ASSERT_EQ(Row(0, 3).Slot(), nullptr);
    EXPECT_EQ(fill(seatless).first, GameInfoCardAnchorType::Invalid);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}
