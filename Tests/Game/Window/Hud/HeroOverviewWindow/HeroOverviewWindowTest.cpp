// The hero overview in the HUD of a client of the Highmoor match, player 3 alone on team 0 and
// players 7, 8 and 9 on team 1: the toggle's first opening, the portrait clicks' choice of the two
// sides (clicks pushed as SDL events, through the game's input path) and how long it lasts, the team panels' inert
// buttons, their names and the shown players' overlays, and the highest of the shown players' values.
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/World.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The window as a child of the root for the fixture's life.
class RootChild
{
public:
    RootChild(Window& root_, Window& child_)
        : root(root_)
        , child(child_)
    {
        root.AddChild(child);
    }
    ~RootChild() { root.RemoveChild(child); }
    RootChild(const RootChild&) = delete;
    RootChild& operator=(const RootChild&) = delete;

private:
    Window& root;
    Window& child;
};

class HeroOverviewWindowTest : public HighmoorHeroInputs
{
protected:
    static void SetUpTestSuite()
    {
        HighmoorHeroInputs::SetUpTestSuite();
        // Player 7's hero is another than player 3's, with other attributes.
        AddHeroPlayer(SharedHighmoorWorld::Get(), 7, 1, "Hero_Sedgeborn");
        for (int32_t index : {8, 9})
            AddHeroPlayer(SharedHighmoorWorld::Get(), index, 1);
        for (int32_t index : {3, 7, 8, 9})
            Player(index)->IPlayer()->lastDetectedState.TakeSnapshot();
    }

    HeroOverviewWindowTest()
    {
        for (int32_t team = 0; team < 2; ++team)
        {
            HeroOverviewTeamPanel& panel = window.TeamPanel(team);
            panel.SetArea(Rect(100 + team * 500, 600, 560 + team * 500, 710));
            for (int32_t i = 0; i < HeroOverviewTeamPanel::kMemberCount; ++i)
            {
                // The test has no button style, whose press sound the program plays.
                panel.Button(i).SetPressedSoundEnabled(false);
                panel.Button(i).SetArea(Rect(108 + team * 500 + i * 90, 642, 192 + team * 500 + i * 90, 698));
            }
        }
        window.GetWindowDef().teamPanelSharedDef.selectedHeroOverlay = BrushId("Overlay");
        window.GetWindowDef().teamPanelSharedDef.selectedHeroOverlayLayout = WholeAreaLayout();
        window.TeamPanel(1).GetDef().teamLabelUnderlay = BrushId("Label");
        window.TeamPanel(1).GetDef().teamLabelLayout = WholeAreaLayout();
        // The team names are the shipped ones.
        bed.strings.LoadTable(ShippedEnglishStrings());
    }

    ~HeroOverviewWindowTest() override
    {
        client.heroUnit = nullptr;
        client.activePlayerIndex = -1;
    }

    static Entity* Player(int32_t index) { return SharedHighmoorWorld::Get().Players().GetPlayer(index); }

    // The button of the team that holds the player.
    HeroOverviewTeamMemberButton& ButtonOf(int32_t playerIndex)
    {
        const IPlayer& player = *Player(playerIndex)->IPlayer();
        return window.TeamPanel(player.teamIndex).Button(player.playerIndexOnTeam);
    }

    std::pair<int32_t, int32_t> Sides() const { return {window.LeftPlayerIndex(), window.RightPlayerIndex()}; }

    // A left click at the middle of the area, as SDL delivers it to the game.
    void Click(const Rect& area)
    {
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (area.left + area.right) / 2;
        motion.motion.y = (area.top + area.bottom) / 2;
        PushSdlEvent(motion);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
    }

    InfoCardTestBed bed{{"Overlay", "Label"}};
    Hud hud{&client};
    HeroOverviewWindow& window = hud.GetHeroOverviewWindow();
    // Under the root window, which keeps the shown dialog's focus.
    RootChild rootChild{bed.bed.Root(), hud};
    ScopedSdlVideo video;
    SdlListeningGame listening;
};
} // namespace

TEST_F(HeroOverviewWindowTest, TheToggleOpensTheFirstTimeOnTheActivePlayerAndTheChoiceLastsTheMatch)
{
    hud.ToggleHeroOverview();
    EXPECT_FALSE(window.IsVisible()) << "no active hero";
    SeatHero();
    hud.ToggleHeroOverview();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(Sides(), std::make_pair(3, -1));
    EXPECT_EQ(window.DetailsPanelPlayer(window.LeftDetailsPanel()), Player(3));
    EXPECT_EQ(window.DetailsPanelPlayer(window.RightDetailsPanel()), nullptr);

    window.SelectPlayer(*Player(8));
    hud.ToggleHeroOverview();
    EXPECT_FALSE(window.IsVisible());
    hud.ToggleHeroOverview();
    EXPECT_EQ(Sides(), std::make_pair(3, 8)) << "a later opening keeps the choice";
    EXPECT_EQ(window.HighlightedRowY(), -1);

    hud.OnWorldClientTeardown();
    EXPECT_EQ(Sides(), std::make_pair(-1, -1));
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewWindowTest, PortraitPressesClearFillAndToggleTheTwoSides)
{
    SeatHero();
    window.Show();
    struct Press
    {
        int32_t player;
        std::pair<int32_t, int32_t> sides;
    };
    const std::vector<Press> presses = {
        {3, {-1, -1}},              // the left player's portrait empties the left side
        {7, {7, -1}},               // with no left player the next portrait fills it
        {8, {7, 8}},                // with a left player another fills the right
        {8, {7, -1}},               // the right player's portrait empties the right side
        {9, {7, 9}},   {8, {7, 8}}, // a third portrait replaces the right player
        {7, {-1, 8}},               // the right keeps its player while the left empties
        {3, {3, 8}},
    };
    for (const Press& press : presses)
    {
        SCOPED_TRACE(press.player);
        Click(ButtonOf(press.player).Area());
        EXPECT_EQ(Sides(), press.sides);
    }
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewWindowTest, ATeamOfThreeLeavesTwoButtonsInertAndTheShownPlayersAreMarked)
{
    const Entity* team = SharedHighmoorWorld::Get().Teams().GetTeam(1);
    ASSERT_EQ(team->ITeam()->GetPlayerCount(), 3);
    HeroOverviewTeamPanel& panel = window.TeamPanel(1);
    for (int32_t i = 0; i < HeroOverviewTeamPanel::kMemberCount; ++i)
        EXPECT_EQ(panel.Button(i).Player(), i < 3 ? team->ITeam()->GetPlayer(i) : nullptr) << i;
    EXPECT_EQ(panel.Button(3).IconBrush(), nullptr);
    SeatHero();
    window.Show();
    panel.Button(4).PressButton(ButtonPressType::Left);
    EXPECT_EQ(Sides(), std::make_pair(3, -1)) << "an inert button chooses nobody";

    window.SelectPlayer(*Player(9));
    bed.recording.Start(bed.bed.Root().Area());
    WindowRenderContext context;
    context.painter = &bed.recording.painter;
    panel.OnRender(context);
    panel.OnRenderAfterChildren(context);
    bed.recording.Finish();
    std::vector<Rect> overlays;
    for (const RecordingPainter::DrawnBrush& each : bed.recording.BrushesOf("Overlay"))
        overlays.push_back(each.rect);
    EXPECT_EQ(overlays, std::vector<Rect>{ButtonOf(9).Area()}) << "player 3 is on the other team";
    EXPECT_EQ(bed.recording.BrushesOf("Label").size(), 1u);
    const ITeam::Name name = team->ITeam()->GetName();
    ASSERT_FALSE(name.IsEmpty()) << "the shipped map names its teams";
    EXPECT_EQ(bed.recording.TextStrings(), std::vector<std::string>{name.GetBuffer()});
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(HeroOverviewWindowTest, TheHighestValueIsTheLargestOfTheShownPlayersWithinAThousandth)
{
    const auto query = [](int32_t player, float shift) {
        PerLevelUnitValueQuery q =
            Player(player)->IPlayer()->lastDetectedState.AttributeQuery(UnitAttributeType::AttackPower);
        q.baseValue += shift;
        return q;
    };
    float weaker = HeroOverviewWindow::LastDetectedValue(*Player(3), UnitAttributeType::AttackPower);
    float stronger = HeroOverviewWindow::LastDetectedValue(*Player(7), UnitAttributeType::AttackPower);
    int32_t weak = 3;
    int32_t strong = 7;
    if (weaker > stronger)
    {
        std::swap(weaker, stronger);
        std::swap(weak, strong);
    }
    ASSERT_GT(stronger, weaker + 0.01f) << "the heroes differ";

    window.SelectPlayer(*Player(weak));
    EXPECT_TRUE(window.IsHighestValue(UnitAttributeType::AttackPower, query(weak, 0.0f))) << "one player";
    window.SelectPlayer(*Player(strong));
    EXPECT_FALSE(window.IsHighestValue(UnitAttributeType::AttackPower, query(weak, 0.0f)));
    EXPECT_TRUE(window.IsHighestValue(UnitAttributeType::AttackPower, query(strong, 0.0f)));
    EXPECT_TRUE(window.IsHighestValue(UnitAttributeType::AttackPower, query(strong, -0.0005f))) << "within 0.001";
    EXPECT_FALSE(window.IsHighestValue(UnitAttributeType::AttackPower, query(strong, -0.002f)));
    window.ForgetPlayers();
    window.SelectPlayer(*Player(3));
    window.SelectPlayer(*Player(8));
    ASSERT_EQ(Sides(), std::make_pair(3, 8));
    EXPECT_TRUE(
        window.IsHighestValue(UnitAttributeType::MaxHitPoints,
                              Player(8)->IPlayer()->lastDetectedState.AttributeQuery(UnitAttributeType::MaxHitPoints)))
        << "equal heroes are both the highest";
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}
