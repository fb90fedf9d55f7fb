// The replay bar under the HUD over a played-back recording of the Fen match: its tree and its
// shipped definition, its visibility with the playback and cinematic mode, the button that shows
// and hides the match HUD, the choice of the player the replay is seen through, and the fog button.
#include "Game/Window/Hud/Playback/PlaybackBottomBar.h"

#include "Core/Window/ListBox.h"
#include "Core/Window/ListBoxItem.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/PlaybackHudScreen.h"
#include "Support/WindowChildNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The helpers reduce the combo box and the client's player list to plain seat numbers, so a test
// can compare what the box shows with what the world holds.
class PlaybackBottomBarTest : public PlaybackHudScreen
{
protected:
    // Reads the data of each item in list order. That value is the player's seat, not the row
    // number, which is why the result can be compared directly with SeatsWithPlayers.
    std::vector<int32_t> ComboBoxRows()
    {
        std::vector<int32_t> rows;
        const ListBox& list = Bar().GetHeroWindow().GetComboBox().Popup();
        for (int32_t i = 0; i < list.ItemCount(); ++i)
            rows.push_back(list.ItemAt(i)->data);
        return rows;
    }
    // Walks the seats upwards and skips those without a player, so the result is in ascending
    // order and may have gaps. It asks the client rather than the combo box, which makes it an
    // independent expectation.
    std::vector<int32_t> SeatsWithPlayers()
    {
        std::vector<int32_t> seats;
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            if (client.Players().GetPlayer(i) != nullptr)
                seats.push_back(i);
        }
        return seats;
    }
    int32_t SelectedPlayer() { return Bar().GetHeroWindow().GetComboBox().Popup().SelectedItemDataOrNone(); }
};
} // namespace

TEST_F(PlaybackBottomBarTest, ItsTreeAndItsShippedDefinitionReadWithoutAReport)
{
    // Capturing starts before WatchOnScreen in this test, so a report made while the definition is
    // read and the windows are built also fails the IsClean check at the end.
    OutputCapture capture;
    WatchOnScreen();
    // A fatal assertion inside a helper leaves only that helper, so the test has to ask for itself
    // whether to go on.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_STREQ(Bar().Name(), "PlaybackBottomBar");
    EXPECT_EQ(ChildNamesOf(Bar()), (std::vector<std::string>{"PlaybackHeroWindow", "PlaybackTimeWindow",
                                                             "toggleInGameHudVisibilityButton"}));
    EXPECT_EQ(ChildNamesOf(Bar().GetHeroWindow()),
              (std::vector<std::string>{"activePlayerLabel", "PlaybackActivePlayerComboBox",
                                        "PlaybackShowFogOfWarToggleButton"}));
    EXPECT_EQ(ChildNamesOf(Bar().GetTimeWindow()),
              (std::vector<std::string>{"PlaybackPauseToggleButton", "PlaybackChangeSpeedButton",
                                        "PlaybackChangeSpeedButton", "PlaybackTimelineBar"}));
    // The HUD holds the bar after the frame and the seeking overlay, and the combo box's list last.
    const std::vector<Window*> children(hud->Children().begin(), hud->Children().end());
    // Stops the test before the fixed indices below could read past the end of the children.
    ASSERT_GE(children.size(), 4u);
    EXPECT_EQ(children[1], &hud->GetPlaybackSeekingWindow());
    EXPECT_EQ(children[2], &Bar());
    // The popup is a child of the HUD rather than of the bar or the hero window, so it is missing
    // from the child names checked above.
    EXPECT_EQ(children.back(), &Bar().GetComboBoxPopup());
    EXPECT_EQ(Bar().Area(), Rect(0, kHeight - 96, kWidth, kHeight)) << "along the bottom, as high as the frame leaves";
    EXPECT_STREQ(Bar().GetHudButton().GetDef().simpleCardDef.name.GetId(), "Hud_PlaybackHudName");
    EXPECT_STREQ(Bar().GetTimeWindow().GetPauseButton().GetDef().pausedIcon.GetName(), "HudPlayback_Paused");
    screen->Render();
    EXPECT_FALSE(screen->painter.BrushesOf("HudPlayback_Backdrop").empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(PlaybackBottomBarTest, ItShowsOnlyDuringAPlaybackWithCinematicModeOff)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    EXPECT_TRUE(Bar().IsVisible());
    // No signal is passed on between the change of the setting and the next check, so a visibility
    // remembered from an earlier call would fail here.
    settings.cinematicModeEnabled.SetValue(true);
    EXPECT_FALSE(Bar().IsVisible()) << "asked again every time";
    screen->Render();
    EXPECT_TRUE(screen->painter.BrushesOf("HudPlayback_Backdrop").empty());
    settings.cinematicModeEnabled.SetValue(false);
    EXPECT_TRUE(Bar().IsVisible());
    // Ends the playback, so it has to come after the checks that need one. Cinematic mode is off
    // again by now, which leaves the missing playback as the reason for the hidden bar.
    Playbacker().Reset();
    EXPECT_FALSE(Bar().IsVisible()) << "no playback";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(PlaybackBottomBarTest, EachPressOfTheHudButtonFlipsTheControlBarFlagAndSendsSignal51)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    ScreenToggleButton& button = Bar().GetHudButton();
    // The flips below are checked as fixed values, false and then true, so the flag must start out
    // set.
    ASSERT_TRUE(Playbacker().IsControlBarVisible());
    EXPECT_TRUE(button.IsActive());
    ClickOn(button);
    EXPECT_FALSE(Playbacker().IsControlBarVisible());
    EXPECT_FALSE(button.IsActive());
    // The signals gather in slots over the whole test: one entry after the first press, two after
    // the second. The HUD gets them when the test hands it the last one.
    EXPECT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::PlaybackToggleChanged});
    // The HUD hears the signal and hides its match windows; the bar stays.
    hud->OnSignal(slots.signals.back());
    EXPECT_FALSE(hud->GetPauseWindow().IsVisible());
    EXPECT_TRUE(Bar().IsVisible());
    ClickOn(button);
    EXPECT_TRUE(Playbacker().IsControlBarVisible());
    EXPECT_EQ(slots.Types(), (std::vector<GameSignalType>{GameSignalType::PlaybackToggleChanged,
                                                          GameSignalType::PlaybackToggleChanged}));
    hud->OnSignal(slots.signals.back());
    EXPECT_TRUE(hud->GetPauseWindow().IsVisible());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // Asked about another window, the callbacks report and answer false.
    const WindowFlagCallback* active = button.ActiveCallback();
    // The captured reports were checked as clean just before, because the wrong question below
    // leaves an assert behind on purpose.
    ASSERT_NE(active, nullptr);
    // The bar is a window but not the button this callback belongs to, so the answer is false
    // although the button itself is active at this point.
    EXPECT_FALSE(active->Answer(Bar()));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(PlaybackBottomBarTest, TheComboBoxListsTheSeatsWithPlayersAndFollowsTheActivePlayer)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    PlaybackActivePlayerComboBox& comboBox = Bar().GetHeroWindow().GetComboBox();
    // The rows are made in answer to this signal, which the test delivers straight to the combo
    // box.
    comboBox.OnSignal(GameSignal(GameSignalType::GameStarted));
    const std::vector<int32_t> seats = SeatsWithPlayers();
    ASSERT_GE(seats.size(), 2u);
    EXPECT_EQ(ComboBoxRows(), seats) << "every seat with a player, in seat order";
    EXPECT_EQ(SelectedPlayer(), watcher.PlayerIndex());

    // Signal 4 again makes the rows again rather than adding to them.
    comboBox.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(ComboBoxRows(), seats);

    // A change of the active player made elsewhere moves the selection at signal 41.
    int32_t otherTeamSeat = -1;
    for (int32_t seat : seats)
    {
        if (client.Players().GetPlayer(seat)->IPlayer()->teamIndex != watcher.TeamIndex())
            otherTeamSeat = seat;
    }
    ASSERT_NE(otherTeamSeat, -1);
    // Writing the field directly tells nobody, so the selection can move only once the signal on
    // the next line is delivered.
    watcher.activePlayerIndex = seats.front();
    comboBox.OnSignal(GameSignal(GameSignalType::ActivePlayerChanged));
    EXPECT_EQ(SelectedPlayer(), seats.front());
    watcher.activePlayerIndex = -1;
    comboBox.OnSignal(GameSignal(GameSignalType::ActivePlayerChanged));
    EXPECT_EQ(comboBox.Popup().SelectedIndex(), -1) << "no row without an active player";
    // Clearing the selection must not act as a choice made by the user, or the combo box would set
    // a player while it is merely following the client.
    EXPECT_EQ(watcher.GetPlayer(), nullptr) << "following the client chooses nobody";

    // Choosing a row of the other team makes its player the client's, and the client tells the
    // interface.
    watcher.shouldSendGameSignals = true;
    // Rows and seats are numbered differently once a seat is empty: with players in seats 0 and 3,
    // seat 3 is row 1. The seat is therefore looked up first.
    comboBox.Popup().SelectIndex(comboBox.Popup().FindItemIndex(otherTeamSeat));
    ASSERT_NE(watcher.GetPlayer(), nullptr);
    EXPECT_EQ(watcher.GetPlayer(), client.Players().GetPlayer(otherTeamSeat));
    EXPECT_EQ(watcher.GetPlayer()->IPlayer()->teamIndex, 1);
    const std::vector<GameSignalType> sent = slots.Types();
    // Looks for the signal among those sent instead of comparing the whole list, so other signals
    // may accompany the change.
    EXPECT_NE(std::find(sent.begin(), sent.end(), GameSignalType::ActivePlayerChanged), sent.end());
    const std::vector<std::string> lines = capture.PrintedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "WorldClient : ActivePlayerIndex changed { NewActivePlayerIndex:" +
                            std::to_string(otherTeamSeat) + " }"),
              lines.end());
    // The same row again changes nothing.
    slots.signals.clear();
    comboBox.OnSelectionChanged();
    EXPECT_TRUE(slots.signals.empty());
    watcher.shouldSendGameSignals = false;
    screen->Render();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // The combo box has no answer to this signal type and asserts. It comes after the IsClean
    // check, which the assert would otherwise fail.
    comboBox.OnSignal(GameSignal(GameSignalType::UnitKilled));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(PlaybackBottomBarTest, TheFogButtonIsActiveWhileTheFogIsDrawnAndAPressTogglesIt)
{
    WatchOnScreen();
    ASSERT_FALSE(HasFatalFailure());
    OutputCapture capture;
    PlaybackShowFogOfWarToggleButton& button = Bar().GetHeroWindow().GetFogButton();
    // The starting state is read rather than assumed, so the test holds for either default: one
    // press must give the opposite and a second must bring it back.
    const bool fogAtStart = Playbacker().IsShowingActivePlayerFogOfWar();
    EXPECT_EQ(button.IsActive(), fogAtStart);
    ClickOn(button);
    EXPECT_EQ(Playbacker().IsShowingActivePlayerFogOfWar(), !fogAtStart);
    EXPECT_EQ(button.IsActive(), !fogAtStart);
    ClickOn(button);
    EXPECT_EQ(Playbacker().IsShowingActivePlayerFogOfWar(), fogAtStart);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}
