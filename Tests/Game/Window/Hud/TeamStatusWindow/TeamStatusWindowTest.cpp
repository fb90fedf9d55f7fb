// The team windows of a small top bar of the test's own over a client of a new game on the shipped
// map with three players a side: a spectator, the members following their team's list, the score
// and its card, the respawn shade and countdown (a quarter, a fraction of a second, no total, a
// remaining time beyond the total), the other side mirrored without bars, a human without a
// connection, the desired member count out of range, and the member under a point.
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindow.h"

#include "Core/Render/Paint/PaintText.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Render/MainViewHeroOverlayDef.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldScript.h"
#include "Support/RecordingPainter.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScoreHudScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Drives two team windows by hand and checks the exact rectangles, brushes and texts they paint. A
// fixture starts the game, swaps in a fake script that sets the respawn time, then builds hud,
// painter and bar in that order. Each test changes world or client state directly, calls Draw for
// one recorded frame and reads the records back through small lookups by color, text or brush
// name. Expected numbers follow from the bar's own definitions, so changing an offset there
// changes the expectations further down. An OutputCapture opened after setup also makes unexpected
// reports fail the tests.
constexpr float kTeamRespawnTime = 40.0f;
// At the 100 ticks a second that KillHero counts with, this is 40 s of world time, late enough for
// a case to set the clock 20 s before the death without going below zero.
constexpr int32_t kTeamDeathTick = 4000;

// A top bar of the test's own: both team windows beside each other, five members each, with
// their score labels.
class TeamTestTopBar final : public HudTopBarTeamPanel
{
public:
    // Fills the look shared by both teams first, then each team's own definition, and only then
    // calls Setup and attaches the window. Positions are settled later, when the fixture gives the
    // bar its area.
    explicit TeamTestTopBar(const Hud* hud)
        : HudTopBarTeamPanel("TeamTestTopBar", hud)
    {
        TeamMemberStatusWindowSharedDef& look = GetMemberDefHolder().memberDef;
        // With the stride of 70 and a width of 60, own member i spans 10 + 70 * i to 70 + 70 * i,
        // leaving gaps of 10. Member 4 ends at 350, inside the 400 wide team window.
        look.firstWindowAnchorOffsets = Point(10, 4);
        look.windowSize = Size(60, 90);
        look.stride = Point(70, 0);
        look.portraitOffsets = Point(2, 2);
        look.portraitSize = Size(56, 40);
        look.experienceOffsets = Point(40, 2);
        look.experienceSize = Size(16, 12);
        // The three bars start at 60, 66 and 72 and are 4 high. Members start at y 4, so on screen
        // the bars fill the band from 64 to 80, which the mirroring test searches. Nothing else in
        // this look may reach wholly into that band.
        look.healthBarOffsets = Point(2, 60);
        look.abilityResourceBarOffsets[0] = Point(2, 66);
        look.abilityResourceBarOffsets[1] = Point(2, 72);
        look.barSize = Size(56, 4);
        // The strip runs from 48 to 60 on screen, between the portrait's end at 46 and the first
        // bar at 64, so its rectangle cannot be mistaken for either.
        look.respawnOffsets = Point(2, 44);
        look.respawnUnderlaySize = Size(56, 12);
        look.respawnUnderlayColor = Color(0.1f, 0.1f, 0.1f, 0.8f);
        look.respawnTextOffsets = Point(2, 44);
        look.respawnTextSize = Size(56, 12);
        look.respawnTextFriendlyAlignOverride = FontAlignment::Left;
        // Invalid means no override, so the enemy countdown falls back to the Center set on the
        // font below, while the own side is forced to Left. The two differ so that a test can tell
        // which one was used.
        look.respawnTextEnemyAlignOverride = FontAlignment::Invalid;
        look.respawnFont.fontStyle.align = FontAlignment::Center;
        // Shades finds the portrait shade by this color and RespawnUnderlays finds the strip by
        // the one above. The literals there must stay equal to these, and the two colors must
        // differ in red or alpha.
        look.respawnPortraitOverlayColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
        look.offlineIconLayout.isValid = true;
        look.offlineIconLayout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
        look.offlineIconLayout.size = Point(16, 16);
        look.offlineIcon = BrushId("Offline");
        for (TeamStatusWindow* team : {&GetAlliedTeamStatusWindow(), &GetEnemyTeamStatusWindow()})
        {
            TeamStatusWindowDef& def = team->GetDef();
            def.layout.isValid = true;
            // Docking to opposite edges puts the windows at 0 to 400 and 600 to 1000 in the
            // fixture's 1000 wide bar. The tests use x 600 as the border of the enemy side.
            def.layout.anchors =
                WindowAnchors(team->Side() == 0 ? WindowAnchors::Sides::TopLeft : WindowAnchors::Sides::TopRight);
            def.layout.size = Point(400, 100);
            def.decorationLayout.isValid = true;
            def.decorationLayout.size = Point(8, 8);
            def.decorationIcon = BrushId("Decoration");
            team->Setup(5, true);
            AddChild(*team);
        }
    }
};

// Each test must call StartWithThreeASide before it touches bar, painter or script, since all
// three are null until then.
class TeamStatusWindowTest : public ScoreHudScreen
{
protected:
    void StartWithThreeASide()
    {
        StartGame(3);
        // A fatal assertion leaves only the function it stands in. This check stops the helper,
        // and each test repeats it after the call so that it does not go on with null pointers.
        ASSERT_FALSE(HasFatalFailure());
        // The fixture keeps a plain pointer so that tests can change the respawn time during the
        // game; it does not delete the script itself.
        script = new FakeWorldScript;
        script->respawnTimeBase = kTeamRespawnTime;
        world.ReplaceScript(script);
        hud = std::make_unique<Hud>(&client);
        // The health and resource bars draw with the hero overlay's bar brushes.
        const MainViewHeroOverlayDef& overlay = g_worldConst->userInterface.mainViewHeroOverlay;
        // Decoration and Offline must match the brush names in the bar's definitions, because
        // tests look the drawn brushes up by these names.
        std::vector<std::string> brushes = {"Decoration", "Offline", overlay.barRemainingBrush.GetName(),
                                            overlay.laggedBarBrush.GetName(), overlay.lostBarBrush.GetName()};
        // The name is empty when the hero has no current skin group, and an empty name is not
        // handed to the painter.
        const std::string portrait = PortraitBrushOf(*Ally(0));
        if (!portrait.empty())
            brushes.push_back(portrait);
        painter = std::make_unique<RecordingPainter>(brushes);
        bar = std::make_unique<TeamTestTopBar>(hud.get());
        bar->SetArea(Rect(0, 0, 1000, 100));
    }
    ~TeamStatusWindowTest() override
    {
        // The bar was built from a raw pointer to the hud, so it goes before the base class and
        // the hud and client kept there.
        bar.reset();
        painter.reset();
    }

    static std::string PortraitBrushOf(const Entity& player)
    {
        const UnitSkinGroupDef* group = player.IPlayer()->avatar.Hero()->IUnit()->skins.GetCurrentSkinGroupDef();
        return group != nullptr ? group->ui.smallWideIcon.GetName() : "";
    }

    TeamStatusWindow& Allied() { return bar->GetAlliedTeamStatusWindow(); }
    TeamStatusWindow& Enemy() { return bar->GetEnemyTeamStatusWindow(); }
    // The second argument picks the side as seen from the active player: 0 for the own team, 1 for
    // the other. The result therefore depends on where the client is seated at the time of the
    // call.
    Entity* Ally(int32_t position) { return client.RelativeTeamPlayer(position, 0); }
    Entity* Hero(Entity* player) { return player->IPlayer()->avatar.Hero(); }

    // One frame of both team windows and their members; the painter keeps what it drew.
    void Draw()
    {
        // The shade test draws a frame per case and expects a single shade in each, so the records
        // have to hold one frame and not add up.
        painter->Start(Rect(0, 0, 1000, 200));
        WindowRenderContext context;
        context.painter = &painter->painter;
        // Calls the render steps in order: the team window, its visible members, then the pass
        // after the children. Hidden members must be filtered here because no parent window does
        // it. The score label is not rendered, so its digits never show up among the recorded
        // texts.
        for (TeamStatusWindow* team : {&Allied(), &Enemy()})
        {
            team->OnRender(context);
            for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
                if (team->IsMemberVisible(team->Member(i)))
                    team->Member(i).OnRender(context);
            team->OnRenderAfterChildren(context);
        }
        painter->Finish();
    }

    std::vector<Rect> RectsOf(const Color& color) const
    {
        std::vector<Rect> found;
        // Only red and alpha are compared, and exactly. That works because the definitions and the
        // lookups use the same literals.
        for (const PaintRect& rect : painter->drawnRects)
            if (rect.color.r == color.r && rect.color.a == color.a)
                found.push_back(rect.rect);
        return found;
    }
    std::vector<Rect> Shades() const { return RectsOf(Color(0.0f, 0.0f, 0.0f, 0.5f)); }
    std::vector<Rect> RespawnUnderlays() const { return RectsOf(Color(0.1f, 0.1f, 0.1f, 0.8f)); }
    std::vector<std::string> TextsIn(const Rect& area) const
    {
        std::vector<std::string> found;
        // Only the horizontal extent counts: a text must lie wholly between the area's left and
        // right edges, while top and bottom are ignored.
        for (const PaintText& text : painter->texts)
            if (text.rect.left >= static_cast<float>(area.left) && text.rect.right <= static_cast<float>(area.right))
                found.push_back(text.text);
        return found;
    }
    const PaintText* TextOf(const std::string& wanted) const
    {
        // Returns the first exact match, or null if there is none. The pointer leads into the
        // painter's records, so use it before the next Draw.
        for (const PaintText& text : painter->texts)
            if (wanted == text.text)
                return &text;
        return nullptr;
    }

    // The player's hero dies at 40 s of world time with a respawn time of 40 s; the world then
    // stands secondsLater after the death (whole hundredths, negative for before it).
    void KillHero(Entity* player, float secondsLater)
    {
        // An earlier case may have left another total behind, so each death starts again from 40
        // s.
        script->respawnTimeBase = kTeamRespawnTime;
        Entity* hero = Hero(player);
        // The clock is set before MakeDead so that the death falls on tick 4000; one tick is then
        // run with the hero dead.
        world.SetTick(kTeamDeathTick);
        RunAsSimulation(world, [&] {
            hero->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
        });
        world.SetTick(kTeamDeathTick + 1);
        world.ExecuteTick();
        // The clock jumps without running the ticks between. For 30.8 s it lands on 4000 + 3080 =
        // 7080, and for -20 s on 2000. Rounding matters because 30.8 has no exact float value and
        // a plain cast could lose a tick.
        world.SetTick(kTeamDeathTick + static_cast<int32_t>(std::lround(secondsLater * 100.0f)));
    }

    FakeWorldScript* script = nullptr;
    std::unique_ptr<RecordingPainter> painter;
    std::unique_ptr<TeamTestTopBar> bar;
};
} // namespace

TEST_F(TeamStatusWindowTest, ASpectatorSeesNoMembersNoDecorationAndAScoreOf0)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    // Gives a team a kill first, so that the score of 0 below comes from having no active team and
    // not from an empty statistic.
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, Ally(0)->IPlayer()->playerIndex, 4.0f);
    // The bar already exists at this point, so the test also shows that the windows read the
    // active seat on use and not just when they are built.
    client.activePlayerIndex = -1;
    client.activeTeamIndex = -1;
    OutputCapture capture;
    for (TeamStatusWindow* team : {&Allied(), &Enemy()})
    {
        EXPECT_EQ(team->TeamIndex(), -1);
        EXPECT_EQ(team->TeamScore(), 0.0f);
        for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
            EXPECT_FALSE(team->IsMemberVisible(team->Member(i))) << i;
    }
    Draw();
    EXPECT_TRUE(painter->drawnBrushes.empty());
    EXPECT_TRUE(painter->texts.empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, MembersFollowTheirTeamsListAndOnlyThoseWithAPlayerShow)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    for (int32_t side = 0; side < 2; ++side)
    {
        TeamStatusWindow& team = side == 0 ? Allied() : Enemy();
        EXPECT_EQ(team.TeamIndex(), side);
        for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
        {
            SCOPED_TRACE(testing::Message() << "side " << side << " member " << i);
            // Three players a side fill the first three member windows; the rest exist but stay
            // hidden.
            EXPECT_EQ(team.IsMemberVisible(team.Member(i)), i < 3);
            EXPECT_EQ(team.Member(i).GetPlayer(), client.RelativeTeamPlayer(i, side));
        }
        // The score label is a window that is not one of the team's members, and the visibility
        // check lets such a window through.
        EXPECT_TRUE(team.IsMemberVisible(team.GetScoreLabel())) << "not a member";
    }
    // From the other team's seat the sides swap.
    SeatActivePlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(1, 0));
    // The same window objects now answer for the other team, without a new Setup.
    EXPECT_EQ(Allied().TeamIndex(), 1);
    EXPECT_EQ(Allied().Member(0).GetPlayer()->IPlayer()->teamIndex, 1);
    EXPECT_EQ(Enemy().Member(2).GetPlayer()->IPlayer()->teamIndex, 0);
    Draw();
    EXPECT_EQ(painter->BrushesOf("Decoration").size(), 2u) << "both teams have players";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, TheScoreIsTheTeamsHeroKillsTakenDownAndItsCardHangsBelowTheLabel)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    // The own sum is 2.6 + 1.0 = 3.6, which the label shows as 3 where rounding to nearest would
    // give 4. The fractional value is what makes the difference visible.
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, Ally(0)->IPlayer()->playerIndex, 2.6f);
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills, Ally(2)->IPlayer()->playerIndex, 1.0f);
    world.Statistics().SetPlayerValue(WorldStatisticType::HeroKills,
                                      client.RelativeTeamPlayer(1, 1)->IPlayer()->playerIndex, 5.0f);
    EXPECT_FLOAT_EQ(Allied().TeamScore(), 3.6f);
    EXPECT_FLOAT_EQ(Enemy().TeamScore(), 5.0f);
    char text[32] = {};
    Allied().GetScoreLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "3");
    Enemy().GetScoreLabel().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "5");

    // The card: the label's simple card under it.
    Allied().GetScoreLabel().SetArea(Rect(300, 10, 340, 30));
    EXPECT_FALSE(Allied().GetScoreLabel().IgnoresMouse(Point(310, 20))) << "a label with a card takes the cursor";
    GameInfoCard card;
    painter->Start(Rect(0, 0, 1000, 600));
    WindowRenderContext context;
    context.painter = &painter->painter;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The card is filled between the begin and end calls, and the anchor is read before the end
    // call. The expected anchor area is the label's own rectangle, not the cursor point.
    renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 400), context);
    Allied().GetScoreLabel().FillGameInfoCard(card, Point(310, 20));
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::Bottom);
    EXPECT_EQ(renderer.GetAnchorArea(), Rect(300, 10, 340, 30));
    renderer.EndRenderToWindow();
    painter->Finish();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, TheRespawnShadeCoversTheRemainingShareOfThePortraitAndTheCountdownRoundsUp)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    Entity* ally = Ally(1);
    TeamMemberStatusWindow& member = Allied().Member(1);
    ASSERT_EQ(member.GetPlayer(), ally);
    // Member 1 of the own side: 10 + 70 from the team window's left edge, 4 from its top.
    EXPECT_EQ(member.Area(), Rect(80, 4, 140, 94));
    // Member 1 starts at (80, 4); the portrait offset of 2 and the size of 56 by 40 give 82 to 138
    // across and 6 to 46 down.
    const Rect portrait(82, 6, 138, 46);
    struct Case
    {
        float secondsAfterDeath;
        float total;
        // The shade's top, or -1 for no shade.
        int32_t shadeTop;
        const char* countdown;
    };
    const Case cases[] = {
        {30.0f, kTeamRespawnTime, 36, "10"}, // 10 of 40 s: the lowest quarter
        {30.8f, kTeamRespawnTime, 36, "10"}, // 9.2 s left: truncated to a quarter, counted up to 10
        {-20.0f, kTeamRespawnTime, 6, "60"}, // 60 of 40 s (the clock before the death): the whole portrait
        {0.0f, 0.0f, -1, ""},                // no total: nothing left, no shade
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.secondsAfterDeath);
        // KillHero puts the total back to 40, so the case's own total has to be set after this
        // call or it would be overwritten.
        KillHero(ally, each.secondsAfterDeath);
        // A total changed while the hero is dead (a debug switch) is what the window measures by.
        script->respawnTimeBase = each.total;
        Draw();
        const std::vector<Rect> shades = Shades();
        if (each.shadeTop == -1)
        {
            EXPECT_TRUE(shades.empty());
        }
        else
        {
            ASSERT_EQ(shades.size(), 1u);
            // The bottom stays at 46 and the top moves. The portrait is 40 pixels high and the
            // total 40 s, so each second left is one pixel: 10 s gives 46 - 10 = 36, 9.2 s gives
            // 36.8 and is expected as 36, and 60 s stops at the portrait's top, 6.
            EXPECT_EQ(shades[0], Rect(portrait.left, each.shadeTop, portrait.right, portrait.bottom));
        }
        ASSERT_EQ(RespawnUnderlays().size(), 1u) << "the underlay shows with or without a total";
        EXPECT_EQ(RespawnUnderlays()[0], Rect(82, 48, 138, 60));
        // The case with no total checks no countdown text, only the missing shade and the strip
        // behind it.
        if (each.countdown[0] != '\0')
        {
            const PaintText* text = TextOf(each.countdown);
            ASSERT_NE(text, nullptr) << testing::PrintToString(painter->TextStrings());
            EXPECT_EQ(text->style.align, FontAlignment::Left) << "the own side's alignment";
        }
        // Brings the hero back to life so that the next case's KillHero starts from a living hero.
        RunAsSimulation(world, [&] { Hero(ally)->IUnit()->death.RespawnInPlace(); });
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, TheOtherSideMirrorsFromTheRightEdgeWithoutBarsAndKeepsTheFontsAlignment)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    // The enemy team window takes the right 400 pixels; member 0 sits 10 from its right edge.
    EXPECT_EQ(Enemy().Area(), Rect(600, 0, 1000, 100));
    // Counted from the right edge: 1000 - 10 - 60 = 930, and the next member is one stride further
    // left at 860. The vertical position is not mirrored.
    EXPECT_EQ(Enemy().Member(0).Area(), Rect(930, 4, 990, 94));
    EXPECT_EQ(Enemy().Member(1).Area(), Rect(860, 4, 920, 94));
    EXPECT_EQ(Allied().Member(0).Area(), Rect(10, 4, 70, 94));
    EXPECT_EQ(Enemy().Member(0).SideLayout(Point(2, 2), Size(56, 40), Enemy().Member(0).Area()), Rect(932, 6, 988, 46));

    Draw();
    // Bars draw only inside the own side's members.
    bool barOnEnemySide = false;
    bool barOnOwnSide = false;
    for (const RecordingPainter::DrawnBrush& drawn : painter->drawnBrushes)
    {
        // Takes only what lies wholly within the bars' band of 64 to 80; the portrait ends at 46
        // and stays out. The conditional picks which flag to set, by whether the piece starts at x
        // 600 or beyond. Brushes and plain rectangles are both searched, since a bar may be drawn
        // as either.
        if (drawn.rect.top >= 64 && drawn.rect.bottom <= 80)
            (drawn.rect.left >= 600 ? barOnEnemySide : barOnOwnSide) = true;
    }
    for (const PaintRect& drawn : painter->drawnRects)
    {
        if (drawn.rect.top >= 64 && drawn.rect.bottom <= 80)
            (drawn.rect.left >= 600 ? barOnEnemySide : barOnOwnSide) = true;
    }
    EXPECT_TRUE(barOnOwnSide);
    EXPECT_FALSE(barOnEnemySide);
    // The levels, 1 for a new hero, on every member with a player.
    EXPECT_EQ(TextsIn(Rect(0, 0, 400, 100)), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(TextsIn(Rect(600, 0, 1000, 100)), (std::vector<std::string>{"1", "1", "1"}));

    // A dead enemy's countdown keeps the font's own alignment.
    Entity* enemy = client.RelativeTeamPlayer(0, 1);
    // 35 of 40 s have passed, so 5 s are left. The levels all read 1, so looking for the text 5
    // finds the countdown alone.
    KillHero(enemy, 35.0f);
    Draw();
    const PaintText* countdown = TextOf("5");
    ASSERT_NE(countdown, nullptr) << testing::PrintToString(painter->TextStrings());
    EXPECT_EQ(countdown->style.align, FontAlignment::Center);
    EXPECT_GE(countdown->rect.left, 930.0f);
    RunAsSimulation(world, [&] { Hero(enemy)->IUnit()->death.RespawnInPlace(); });
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, AHumanWithoutASocketShowsTheOfflineIconOnlyOnAClientWithAConnection)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    const int32_t seat = Ally(2)->IPlayer()->playerIndex;
    // Every slot gets a socket except that of own member 2, so a single icon is expected and its
    // place tells whose it is.
    for (int32_t i = 0; i < world.GetPlayerSlots().Count(); ++i)
        world.GetPlayerSlots().Slot(i)._serverState._hasSocket = i != seat;
    Draw();
    EXPECT_TRUE(painter->BrushesOf("Offline").empty()) << "a client without a connection";
    // Sets the client's connection state by hand, without a real connection. The sockets stay as
    // they were, so the second frame differs from the first only in this state.
    client.isSetup = true;
    client.setupParams.HasConnection = true;
    Draw();
    const std::vector<RecordingPainter::DrawnBrush> offline = painter->BrushesOf("Offline");
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0].rect, Rect(150, 4, 166, 20)) << "in member 2's top-left corner";
    // Undone before the fixture is torn down, because the client was never really set up.
    client.isSetup = false;
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(TeamStatusWindowTest, ADesiredCountOutsideTheFiveIsReportedAndTheMemberUnderAPointIsHalfOpen)
{
    StartWithThreeASide();
    ASSERT_FALSE(HasFatalFailure());
    {
        // This capture has its own scope, so the two reports expected here do not reach the later
        // one, which must stay empty.
        OutputCapture capture;
        TeamStatusWindowSharedDef holder;
        TeamStatusWindow tooMany("tooMany", holder, hud.get(), 0);
        // One above the upper limit and, below, one under the lower limit. Each call must add
        // exactly one report, in this order, naming the condition that failed.
        tooMany.Setup(6, false);
        TeamStatusWindow negative("negative", holder, hud.get(), 1);
        negative.Setup(-1, false);
        const std::vector<std::string> reports = capture.Reports();
        ASSERT_EQ(reports.size(), 2u) << testing::PrintToString(reports);
        EXPECT_NE(reports[0].find("maxDesiredTeamMemberWindows <= MaxPlayerCountPerTeam"), std::string::npos);
        EXPECT_NE(reports[1].find("maxDesiredTeamMemberWindows >= 0"), std::string::npos);
    }
    OutputCapture capture;
    EXPECT_EQ(Allied().MemberAtPoint(Point(10, 4)), &Allied().Member(0));
    // Member 0 covers 10 to 70 across and 4 to 94 down. Left and top belong to it while right and
    // bottom do not, so (69, 93) is its last point.
    EXPECT_EQ(Allied().MemberAtPoint(Point(69, 93)), &Allied().Member(0));
    EXPECT_EQ(Allied().MemberAtPoint(Point(70, 50)), nullptr) << "the right edge is outside";
    EXPECT_EQ(Allied().MemberAtPoint(Point(80, 94)), nullptr) << "the bottom edge is outside";
    // Asked through the bar, the search covers both team windows. The point at x 500 lies between
    // them, past 400 and before 600, and finds no member.
    EXPECT_EQ(bar->MemberAtPoint(Point(931, 50)), &Enemy().Member(0));
    EXPECT_EQ(bar->MemberAtPoint(Point(500, 50)), nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}
