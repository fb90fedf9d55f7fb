// The game menu: with the shipped definitions over a match client of its own, the panel that fits
// the match, Escape's toggle through the front end, every button's enabled rule and press, the
// quit-confirmation rule over the lobby's seats, the streaming tip's highlight; and over a match on
// the shipped map, the surrender button's visibility, enabling, vote and card, and quitting a match
// that is over.
#include "Game/Window/FrontEnd/MenuDialog.h"

#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Lobby/LobbyState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/Surrender/WorldTeamSurrender.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"
#include "Support/TestSeats.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The client starts with no game set up, and the tests change its plain flags to move the menu
// between the front end, a lobby and a match. No world is needed for this.
class MenuDialogTest : public testing::Test
{
protected:
    MenuDialogTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        // Comes after the shipped definitions are loaded, and is paired with Teardown in the
        // destructor. That runs before any member is destroyed, so the client, clock and strings
        // are still there for it.
        frontEnd.Setup();
    }
    ~MenuDialogTest() override { frontEnd.Teardown(); }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedSdlVideo video;
    ScopedTestClock clock;
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    // This and the two panels below are references into frontEnd, so they must be declared after
    // it.
    MenuDialog& menu = frontEnd.GetMenuDialog();
    FrontEndPanel& frontEndPanel = menu.GetFrontEndPanel();
    InGamePanel& inGamePanel = menu.GetInGamePanel();
    ScreenTestBed screen{{"ScreenDialog_LanBackdrop", "ScreenDialog_LanTitleUnderlay", "FrontEnd_ButtonQuiet",
                          "ScreenDialog_ArrowLifetime", "ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay",
                          "ScreenDialog_CloseIcon", "ScreenDialog_ContentBackdrop", "ScreenDialog_MenuBackdrop",
                          "FrontEnd_Button"},
                         {"ui_click", "ui_confirm"},
                         1920,
                         1080};
    ScopedStringSystem strings;
};
} // namespace

TEST_F(MenuDialogTest, TheShippedMenuShowsTheFrontEndPanelOutsideAMatchAndTheInGamePanelInOne)
{
    EXPECT_STREQ(menu.Name(), "MenuDialog");
    // Both panels are children the whole time; the state of the match changes their visibility and
    // not the list.
    ASSERT_EQ(menu.ContentPanel().Children().Count(), 2);
    EXPECT_EQ(menu.ContentPanel().Children()[0], &frontEndPanel);
    EXPECT_EQ(menu.ContentPanel().Children()[1], &inGamePanel);
    const std::vector<std::string> frontEndChildren = {"backdrop",        "quitGameButton", "optionsButton",
                                                       "reportBugButton", "exitAppButton",  "twitchButton",
                                                       "rudizozovuButton"};
    ASSERT_EQ(frontEndPanel.Children().Count(), static_cast<int32_t>(frontEndChildren.size()));
    for (int32_t i = 0; i < frontEndPanel.Children().Count(); ++i)
        EXPECT_EQ(frontEndPanel.Children()[i]->Name(), frontEndChildren[i]);
    // Names are compared by position and exactly, including the capital in "SurrenderButton", so
    // adding or reordering a child means updating this list. The Try Hero reset button is not in
    // it and so is not a child, though it has a definition.
    const std::vector<std::string> inGameChildren = {"backdrop",        "quitGameButton",  "optionsButton",
                                                     "reportBugButton", "SurrenderButton", "twitchButton"};
    ASSERT_EQ(inGamePanel.Children().Count(), static_cast<int32_t>(inGameChildren.size()));
    for (int32_t i = 0; i < inGamePanel.Children().Count(); ++i)
        EXPECT_EQ(inGamePanel.Children()[i]->Name(), inGameChildren[i]);
    EXPECT_STREQ(inGamePanel.GetTryHeroResetMapButton().GetDef().text.GetId(), "FrontEnd_MenuDialog_TryHeroResetMap")
        << "read with the definition";
    EXPECT_FALSE(inGamePanel.GetTryHeroResetMapButton().IsVisible());
    EXPECT_STREQ(inGamePanel.GetSurrenderButton().GetSurrenderDef().infoCardDef.timeUntilNextVoteLabel.GetId(),
                 "FrontEnd_MenuDialog_SurrenderNextVote");
    EXPECT_FALSE(menu.IsVisible());

    struct Case
    {
        bool isSetup;
        bool isGameStarted;
        bool showsInGamePanel;
    };
    // Outside a match, in a pre-game lobby, in a running match.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}})
    {
        // The flags are set while the menu is closed, because the fitting panel is looked for
        // after opening it. The second case shows that a game that is set up but not started still
        // gets the front end panel.
        client.isSetup = c.isSetup;
        client.isGameStarted = c.isGameStarted;
        frontEnd.ToggleEscapeMenu();
        EXPECT_TRUE(frontEnd.IsEscapeMenuVisible());
        EXPECT_EQ(frontEndPanel.IsVisible(), !c.showsInGamePanel) << c.isSetup << c.isGameStarted;
        EXPECT_EQ(inGamePanel.IsVisible(), c.showsInGamePanel) << c.isSetup << c.isGameStarted;
        // The panel has only just become visible, so a frame is drawn before its areas are read.
        screen.Render();
        // The two panels are different types, so one side is cast to Window& to give the
        // conditional a common type.
        Window& shown = c.showsInGamePanel ? static_cast<Window&>(inGamePanel) : frontEndPanel;
        const Rect frame = menu.DialogFrame().Area();
        for (Window* child : shown.Children())
        {
            const Rect area = child->Area();
            // A hidden child passes whatever its area is, as the surrender button does here
            // without a host.
            EXPECT_TRUE(child->IsVisible() == false || (area.left >= frame.left && area.right <= frame.right &&
                                                        area.top >= frame.top && area.bottom <= frame.bottom))
                << child->Name() << " inside the frame";
        }
        // Closes the menu again. If it stayed open, the next round's first toggle would hide it
        // instead of showing it.
        frontEnd.ToggleEscapeMenu();
        EXPECT_FALSE(frontEnd.IsEscapeMenuVisible());
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(MenuDialogTest, TheFrontEndPanelsButtonsAreEnabledByTheirRulesAndHideTheMenu)
{
    frontEnd.ShowEscapeMenu();
    EXPECT_FALSE(frontEndPanel.GetQuitGameButton().IsEnabled()) << "nothing set up to quit";
    EXPECT_FALSE(frontEndPanel.GetRudizozovuButton().IsEnabled()) << "the encyclopedia is never enabled";
    for (ScreenButton* button : {&frontEndPanel.GetOptionsButton(), &frontEndPanel.GetReportBugButton(),
                                 &frontEndPanel.GetExitAppButton(), &frontEndPanel.GetTwitchButton()})
        EXPECT_TRUE(button->IsEnabled()) << button->Name();
    // The menu is not opened again before the next check, so the button's rule must be worked out
    // when asked and not stored when the menu is shown.
    client.isSetup = true;
    EXPECT_TRUE(frontEndPanel.GetQuitGameButton().IsEnabled());

    for (ScreenButton* button :
         {&frontEndPanel.GetOptionsButton(), &frontEndPanel.GetReportBugButton(), &frontEndPanel.GetTwitchButton()})
    {
        // The press before has hidden the menu, so it is shown again each time; otherwise the
        // check after the press would hold without the press doing anything.
        frontEnd.ShowEscapeMenu();
        button->PressButton(ButtonPressType::Left);
        EXPECT_FALSE(menu.IsVisible()) << button->Name();
    }
    // A practice game alone: no host to ask about.
    frontEnd.ShowEscapeMenu();
    frontEndPanel.GetQuitGameButton().PressButton(ButtonPressType::Left);
    // The context text names the panel and method that asked for the teardown. The whole list is
    // compared, so a second request would fail as well.
    EXPECT_EQ(client.teardownContexts, std::vector<std::string>{"FrontEndPanel::QuitGame"});
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(frontEnd.GetQuitMatchDialog().IsVisible());

    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

TEST_F(MenuDialogTest, LeavingAsksFirstOnlyWithAHostOtherConnectedHumansAndAGameUnderWay)
{
    // Each row gives the facts the rule looks at and the answer expected. Neighbouring rows differ
    // in few facts: rows three and four differ only in whether the match is over, which turns the
    // answer from yes to no.
    struct Case
    {
        const char* name;
        bool hasHostConnection;
        // A value of 1 is the player alone, who is not asked. The last row expects a question at
        // 0, so the rule cannot be simplified to "more than one".
        int32_t connectedHumans;
        bool isGameOver;
        bool isGameStarted;
        // Matters while the game has not started: AvatarSelection already counts as under way,
        // GameSetup does not. In a started match the state None still leads to the question.
        LobbyState lobbyState;
        bool needsConfirmation;
    };
    const Case cases[] = {
        {"practice alone, no host", false, 3, false, true, LobbyState::AvatarSelection, false},
        {"alone with the host", true, 1, false, true, LobbyState::None, false},
        {"with other humans in the match", true, 3, false, true, LobbyState::None, true},
        {"with other humans, the match over", true, 3, true, true, LobbyState::None, false},
        {"with other humans in hero selection", true, 2, false, false, LobbyState::AvatarSelection, true},
        {"with other humans in the game set-up", true, 2, false, false, LobbyState::GameSetup, false},
        {"no connected human (a spectator)", true, 0, false, true, LobbyState::None, true},
    };
    for (const Case& c : cases)
    {
        // New seats for each case, so that humans and sockets from the row before are not counted.
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        // One more human who lost the connection, which does not count.
        for (int32_t i = 0; i <= c.connectedHumans; ++i)
        {
            SeatHuman(seats.Slot(i), "Seat");
            // With connectedHumans at 3, slots 0 to 3 hold humans and the first three get sockets
            // 100, 101 and 102. Slot 3 keeps none, so a count of humans instead of connections
            // would give 4. At 0 the single human is unconnected.
            if (i < c.connectedHumans)
                seats.Slot(i).SetSocket(100 + i);
        }
        EXPECT_EQ(
            MenuDialog::QuitNeedsConfirmation(c.hasHostConnection, seats, c.isGameOver, c.isGameStarted, c.lobbyState),
            c.needsConfirmation)
            << c.name;
    }
    // A client without a host (a practice game) never asks, whatever its lobby holds.
    client.isSetup = true;
    client.isGameStarted = true;
    // This overload takes its facts from the client. The game is set up and started, so the absent
    // host is what makes the answer no.
    EXPECT_FALSE(MenuDialog::QuitNeedsConfirmation(client));
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

TEST_F(MenuDialogTest, TheShownPanelsStreamingButtonAnswersTheStreamingTipOnce)
{
    client.isSetup = true;
    // The first round shows the front end panel and the second the in-game panel. Each has a
    // streaming button of its own, and the one on the visible panel must answer.
    for (const bool isGameStarted : {false, true})
    {
        client.isGameStarted = isGameStarted;
        frontEnd.ShowEscapeMenu();
        screen.Render();
        const ScreenButton& twitch = isGameStarted ? inGamePanel.GetTwitchButton() : frontEndPanel.GetTwitchButton();
        UiTipHighlightAreaQuery query(UiTipType::TwitchLoginButton);
        frontEnd.FindUiTipHighlightArea(query);
        ASSERT_TRUE(query.HasHighlightArea()) << isGameStarted;
        EXPECT_EQ(query.HighlightArea(), twitch.Area());
        // The window's identity is checked besides its area, because the two panels' buttons could
        // lie at the same place.
        EXPECT_EQ(query.AnsweringWindow(), &twitch);
        // An answered query stays as it is.
        frontEnd.FindUiTipHighlightArea(query);
        EXPECT_EQ(query.AnsweringWindow(), &twitch);
        // A query for another tip must stay unanswered even with the menu open, so the button has
        // to look at the tip's type.
        UiTipHighlightAreaQuery other(UiTipType::FrontEndLobbyEscapeMenu);
        frontEnd.FindUiTipHighlightArea(other);
        EXPECT_FALSE(other.HasHighlightArea());
        // Closing lets the next round choose its panel anew, and leaves the menu hidden for the
        // query after the loop.
        frontEnd.HideEscapeMenu();
    }
    UiTipHighlightAreaQuery hidden(UiTipType::TwitchLoginButton);
    frontEnd.FindUiTipHighlightArea(hidden);
    EXPECT_FALSE(hidden.HasHighlightArea()) << "a hidden menu points at nothing";
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

namespace
{
// A skirmish-like mode whose teams may surrender after 60 s, on the shipped map, with the active
// player at seat 3 on team 0; the front end without its definitions.
class MenuDialogSurrenderTest : public HighmoorMatch
{
protected:
    // The world belongs to the base class and is therefore ready when the member list adds the
    // player to it.
    MenuDialogSurrenderTest()
        : player(AddHeroPlayer(world, 3, 0))
    {
        settings.initialSurrenderVoteDisableDuration = 60.0f;
        settings.surrenderRevoteDisableDuration = 120.0f;
        settings.surrenderVoteDuration = 30.0f;
        settings.votePercentageNeededForSuccess = 0.6f;
        script = new FakeWorldScript();
        // The script holds a plain pointer to settings, a member of this fixture. It is set before
        // the game start below, so that the surrender state begins with these durations.
        script->teamSurrenderDef = &settings;
        world.ReplaceScript(script);
        // Takes in what the game start reports and ends with the constructor. The tests open a
        // capture of their own and see only what happens later.
        OutputCapture quiet;
        world.Surrender().OnNewGameStarted();
        client.world = &world;
        client.isSetup = true;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        // Seat 3 is the one the player was added to, so the client's active player and the player
        // entity agree.
        client.SetActivePlayer(3, false);
    }
    ~MenuDialogSurrenderTest() override
    {
        // The client lets go of its player before the world holding it is torn down. Both steps
        // are done here and not left to the base class, because by then settings and client would
        // already be gone.
        client.SetActivePlayer(-1, false);
        TeardownWorlds();
    }

    SurrenderButton& Surrender() { return frontEnd.GetMenuDialog().GetInGamePanel().GetSurrenderButton(); }
    InGamePanel& Panel() { return frontEnd.GetMenuDialog().GetInGamePanel(); }

    TeamSurrenderDef settings;
    FakeWorldScript* script = nullptr;
    Entity* player;
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
};
} // namespace

TEST_F(MenuDialogSurrenderTest, TheButtonIsHiddenWithoutAHostAndVotesOnceTheTeamMay)
{
    OutputCapture capture;
    EXPECT_FALSE(Surrender().IsVisible()) << "no host: a practice game or a playback";
    EXPECT_FALSE(Panel().IsSurrenderButtonEnabled()) << "within the first 60 s";

    EXPECT_FALSE(Surrender().IsEnabled()) << "within the first 60 s";
    // Nothing but the time changes between the checks on either side, so passing the initial 60 s
    // is what enables the button.
    world.SetTick(6001);
    EXPECT_TRUE(Surrender().IsEnabled());
    client.activeTeamIndex = 2;
    EXPECT_FALSE(Surrender().IsEnabled()) << "a player outside both teams has no surrender state";
    // Back to the player's team, since the press below needs an enabled button.
    client.activeTeamIndex = 0;

    // No style here to sound the press with.
    Surrender().SetPressedSoundEnabled(false);
    // The button is still hidden for want of a host, but PressButton acts on it directly, so the
    // vote is sent all the same.
    Surrender().PressButton(ButtonPressType::Left);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::SurrenderVote);
    // The expected fields come from writing an equal command into a recording archive, so the
    // comparison follows the command's own format and needs no list of labels here.
    SurrenderVoteCommand sent;
    sent.desiresSurrender = true;
    // The command carries the player's entity id and not its seat number, 3.
    sent.playerId.id = player->GetId();
    VectorRecordingArchive expected;
    sent.Write(expected);
    const std::vector<RecordingArchive::Entry>& fields = client.sentCommands[0].fields;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(fields.size(), expected.Entries().size());
    for (size_t i = 0; i < fields.size(); ++i)
    {
        EXPECT_EQ(fields[i].label, expected.Entries()[i].label);
        EXPECT_EQ(fields[i].value, expected.Entries()[i].value) << fields[i].label << ": a yes of the active player";
    }
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

TEST_F(MenuDialogSurrenderTest, TheTimeUntilTheNextVoteShowsMinutesFromAMinuteOnAndSecondsBelow)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // 75 s is 1 * 60 + 15, shown as " 1:15": minutes are padded to two places with a space,
    // seconds with a zero. 60 s is already in minutes, and 3725 s stays 62 * 60 + 5, "62:05",
    // without hours. Zero and negative times give an empty text.
    for (const Case& c : {Case{75.0f, " 1:15"}, Case{20.0f, "20"}, Case{60.0f, " 1:00"}, Case{3725.0f, "62:05"},
                          Case{0.0f, ""}, Case{-4.0f, ""}})
    {
        FixedString<64> text;
        SurrenderButton::FormatTimeUntilNextVote(c.seconds, text);
        EXPECT_STREQ(text.GetBuffer(), c.text) << c.seconds;
    }
}

TEST_F(MenuDialogSurrenderTest, TheCardAnchorsAtTheButtonOnlyWithASurrenderState)
{
    OutputCapture capture;
    // The area is set by hand, since this front end has no definitions to lay it out. The anchor
    // is compared with it below.
    Surrender().SetArea(Rect(100, 200, 300, 240));
    {
        GameInfoCard card;
        // Lets FillCard run without anything being drawn. The matching EndRenderToNull comes after
        // the anchor has been read.
        card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
        Surrender().FillCard(card.GetRenderer());
        EXPECT_EQ(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::TopRight);
        EXPECT_EQ(card.GetRenderer().GetAnchorArea(), Surrender().Area());
        card.GetRenderer().EndRenderToNull();
    }
    // Without an active player there is no team whose surrender state the card could show.
    client.SetActivePlayer(-1, false);
    {
        // A new card, so that the anchor set by the first one cannot be mistaken for a result of
        // this call.
        GameInfoCard card;
        card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
        Surrender().FillCard(card.GetRenderer());
        EXPECT_EQ(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::Invalid) << "no active player";
        card.GetRenderer().EndRenderToNull();
    }
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

TEST_F(MenuDialogSurrenderTest, QuittingAMatchThatIsOverLeavesItFirstAndTearsItDownAfter)
{
    OutputCapture capture;
    // A match under way without a host (a practice game) is torn down at once.
    Panel().QuitGame();
    EXPECT_EQ(client.teardownContexts, std::vector<std::string>{"InGamePanel::QuitGame"});
    // Emptied so that the later checks see only requests made after this point.
    client.teardownContexts.clear();
    // Set again after the teardown request, so that the next part starts with a game to quit.
    client.isSetup = true;

    // From here on the match is over, so quitting takes the other path: the first press leaves for
    // the post-game and asks for no teardown.
    world.GetGameOver().SetGameOver(0, WorldGameOverType::KeepKill);
    frontEnd.ShowEscapeMenu();
    Panel().QuitGame();
    // Left for the post-game (the client's own post-game behaviour), not torn down.
    EXPECT_TRUE(client.teardownContexts.empty());
    EXPECT_FALSE(frontEnd.GetMenuDialog().IsVisible());
    // Set by hand to put the client in the post-game. It is the one fact that differs from the
    // quit before, so it decides between leaving and tearing down.
    client.isInPostGame = true;
    // The first quit hid the menu, so it is shown again to let the last visibility check prove
    // that the second quit hides it too.
    frontEnd.ShowEscapeMenu();
    Panel().QuitGame();
    EXPECT_EQ(client.teardownContexts, std::vector<std::string>{"InGamePanel::QuitGame"});
    EXPECT_FALSE(frontEnd.GetMenuDialog().IsVisible());
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}
