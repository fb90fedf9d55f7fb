// The front end's quit-match dialog with the shipped definitions, over a match client of its own,
// driven by SDL events on the dummy driver through the game's input listeners: its windows, the
// quit button's delay and the timer bar on the program's test clock (the shipped 3 seconds and
// none), the HUD test state 2 fixing the fraction, Enter without Alt cancelling, and quit tearing
// the client world down.
#include "Game/Window/FrontEnd/QuitMatchDialog.h"

#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"
#include "Support/TimerBarDelayCase.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
// The bed's brush list and DrawnFillShare share these names, so what is looked up is what was
// registered.
constexpr const char* kFill = "Hud_UnitBar_Progress_Fill";
constexpr const char* kUnderlay = "Hud_UnitBar_Progress_Underlay";
constexpr const char* kMissing = "Hud_UnitBar_Progress_Missing";

// The dialog under test belongs to the front end, so signals reach it through the front end while
// keys and clicks come through the SDL listeners. The clock moves only when a test advances it.
class QuitMatchDialogTest : public testing::Test
{
protected:
    QuitMatchDialogTest()
    {
        // The body runs once all members are built. The strings and the shipped definitions are
        // loaded before Setup, the last step.
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        frontEnd.Setup();
    }
    // Runs before any member is destroyed, so the front end is torn down while its client, the bed
    // and the debug object still exist.
    ~QuitMatchDialogTest() override { frontEnd.Teardown(); }

    void Key(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        // The modifiers go both into SDL's global state, which pushed events don't change, and
        // into the events themselves. They are cleared after the pump so that the next key starts
        // without them.
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode, mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode, mod));
        PumpSdlEvents(listening.input);
        SDL_SetModState(KMOD_NONE);
    }
    void ClickAt(const Rect& rect)
    {
        // The motion event must precede the button events, which are built without a position.
        // Press and release are pumped together, so one call is a whole click.
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (rect.left + rect.right) / 2;
        motion.motion.y = (rect.top + rect.bottom) / 2;
        PushSdlEvent(motion);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
    }
    // The filled share of the bar in the last frame: the fill spans the bar and the missing part's
    // overlay covers the rest from the far end. -1 when the bar was not drawn.
    float DrawnFillShare() const
    {
        const std::vector<RecordingPainter::DrawnBrush> underlays = screen.painter.BrushesOf(kUnderlay);
        const std::vector<RecordingPainter::DrawnBrush> fills = screen.painter.BrushesOf(kFill);
        // Exactly one underlay is required, since with more of them the bar's rectangle would be
        // ambiguous. -1 lies outside the range 0 to 1, so a bar that wasn't drawn fails each
        // comparison with an expected fraction.
        if (underlays.size() != 1 || fills.empty())
            return -1.0f;
        // The bar's layout insets the fill by 1 pixel on each side.
        const Rect whole = underlays.front().rect;
        // An underlay 202 pixels wide leaves 200 for the fill. A missing part of 50 pixels then
        // gives 1 - 50 / 200 = 0.75, and no missing part at all counts as a full bar.
        const float width = static_cast<float>(whole.right - whole.left - 2);
        const std::vector<RecordingPainter::DrawnBrush> missing = screen.painter.BrushesOf(kMissing);
        const float missingWidth =
            missing.empty() ? 0.0f : static_cast<float>(missing.front().rect.right - missing.front().rect.left);
        return 1.0f - missingWidth / width;
    }
    void HudTestState(int32_t previousValue, int32_t value)
    {
        // The new state is stored before the signal goes out, so a handler that reads the debug
        // object sees the same value as the signal carries. The previous value lets the front end
        // tell that state 2 is being left.
        debug.GetHudTestState().Set(value);
        GameSignal signal(GameSignalType::DebugHudTestStateChanged);
        signal.previousValue = previousValue;
        signal.value = value;
        frontEnd.OnSignal(signal);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    // Must outlive the scoped global below it, which points g_debug here.
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    ScopedSdlVideo video;
    ScopedTestClock clock;
    // The front end keeps working with this client through a pointer, so the client is declared
    // first and destroyed after it.
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    // Refers into frontEnd and is valid only as long as that member, which is why it follows it.
    QuitMatchDialog& dialog = frontEnd.GetQuitMatchDialog();
    ScreenTestBed screen{// Every brush the shown front end draws: the LAN page's behind the dialog, then the dialog's.
                         {"ScreenDialog_LanBackdrop", "ScreenDialog_LanTitleUnderlay", "FrontEnd_ButtonQuiet",
                          "ScreenDialog_ArrowLifetime", "ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay",
                          "ScreenDialog_CloseIcon", "ScreenDialog_ContentBackdrop", "FrontEnd_Button", kUnderlay, kFill,
                          kMissing, "Hud_UnitBar_Progress_Fill_EndCap"},
                         {"ui_click", "ui_confirm"},
                         1920,
                         1080};
    // After the bed, whose pool registry it needs.
    ScopedStringSystem strings;
    SdlListeningGame listening;
};
} // namespace

TEST_F(QuitMatchDialogTest, TheShippedDialogHoldsItsWindowsInTheirPanelsInsideItsFrame)
{
    EXPECT_STREQ(dialog.Name(), "QuitMatchDialog");
    ASSERT_EQ(dialog.ContentPanel().Children().Count(), 3);
    EXPECT_EQ(dialog.ContentPanel().Children()[0], &dialog.GetLabel());
    EXPECT_EQ(dialog.ContentPanel().Children()[1], &dialog.GetButtonsPanel());
    EXPECT_EQ(dialog.ContentPanel().Children()[2], &dialog.GetTimerBarPanel());
    ASSERT_EQ(dialog.GetButtonsPanel().Children().Count(), 2);
    EXPECT_EQ(dialog.GetButtonsPanel().Children()[0], &dialog.GetCancelButton());
    EXPECT_EQ(dialog.GetButtonsPanel().Children()[1], &dialog.GetQuitButton());
    EXPECT_FLOAT_EQ(dialog.GetQuitMatchDialogDef().quitButtonEnableDelay, 3.0f);
    EXPECT_STREQ(dialog.GetQuitButton().GetDef().text.GetId(), "FrontEnd_QuitMatchDialog_Quit");
    EXPECT_FALSE(dialog.IsVisible());
    // A show time of -1 marks a dialog that isn't shown; closing it brings the value back.
    EXPECT_FLOAT_EQ(dialog.GetShowTime(), -1.0f);

    dialog.Show();
    screen.Render();
    const Rect frame = dialog.DialogFrame().Area();
    for (Window* window :
         {static_cast<Window*>(&dialog.GetCancelButton()), static_cast<Window*>(&dialog.GetQuitButton()),
          static_cast<Window*>(&dialog.GetTimerBarPanel())})
    {
        const Rect area = window->Area();
        EXPECT_TRUE(area.left >= frame.left && area.right <= frame.right && area.top >= frame.top &&
                    area.bottom <= frame.bottom)
            << window->Name();
    }
    EXPECT_LT(dialog.GetCancelButton().Area().right, dialog.GetQuitButton().Area().left) << "cancel on the left";
    // Only brushes whose rectangle matches one of the two buttons are counted, so the same brush
    // drawn elsewhere doesn't matter. Each comparison adds 0 or 1.
    int32_t drawnButtons = 0;
    for (const RecordingPainter::DrawnBrush& drawn : screen.painter.BrushesOf("FrontEnd_Button"))
        drawnButtons += drawn.rect == dialog.GetCancelButton().Area() || drawn.rect == dialog.GetQuitButton().Area();
    EXPECT_EQ(drawnButtons, 2);
    for (const RecordingPainter::DrawnBrush& drawn : screen.painter.BrushesOf(kUnderlay))
        EXPECT_EQ(drawn.state, static_cast<int32_t>(BrushState::Normal));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(QuitMatchDialogTest, TheQuitButtonWaitsForTheDelayWhileTheBarFallsFromFullToEmpty)
{
    // Each step gives the milliseconds to advance, not the time since the show. With 3 seconds,
    // 750 leaves 0.75, and 1500 more makes 2250 and leaves 0.25. Another 749 makes 2999 and leaves
    // 1/3000, written as 0.25 / 750, and the last millisecond gives 0. A delay of zero or less has
    // nothing left from the start.
    const TimerBarDelayCase cases[] = {
        {3.0f, {{0, 1.0f}, {750, 0.75f}, {1500, 0.25f}, {749, 0.25f / 750.0f}, {1, 0.0f}, {5000, 0.0f}}},
        {0.0f, {{0, 0.0f}, {1000, 0.0f}}},
        {-1.0f, {{0, 0.0f}}},
    };
    for (const TimerBarDelayCase& c : cases)
    {
        // Changed on the loaded definition itself, so the next Show works with the new delay.
        dialog.GetQuitMatchDialogDef().quitButtonEnableDelay = c.delay;
        // Each show starts the delay again, also after a show that ran it out.
        for (int show = 0; show < 2; ++show)
        {
            // The second pass shows the dialog again without a Close in between, and the show time
            // must still move to the current clock.
            dialog.Show();
            EXPECT_FLOAT_EQ(dialog.GetShowTime(), clock.Seconds());
            for (const TimerBarStep& step : c.steps)
            {
                clock.Advance(step.advanceMilliseconds);
                EXPECT_NEAR(dialog.RemainingFraction(), step.fraction, 1e-4f) << c.delay << " " << clock.Seconds();
                // Quit is enabled only at exactly nothing left: at 2999 of 3000 milliseconds it is
                // still disabled.
                EXPECT_EQ(dialog.GetQuitButton().IsEnabled(), step.fraction <= 0.0f) << c.delay;
                EXPECT_TRUE(dialog.GetCancelButton().IsEnabled());
                screen.Render();
                EXPECT_NEAR(dialog.GetTimerBarPanel().GetDrawnFraction(), step.fraction, 1e-4f);
                // The tolerance is wider than for the computed fraction because the drawn
                // rectangles end on whole pixels.
                EXPECT_NEAR(DrawnFillShare(), step.fraction, 0.01f) << c.delay << " " << clock.Seconds();
            }
        }
        dialog.Close();
        EXPECT_FLOAT_EQ(dialog.GetShowTime(), -1.0f);
    }
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(QuitMatchDialogTest, HudTestStateTwoShowsTheDialogAtTheFixedFractionAndLeavingItClosesIt)
{
    debug.GetHudTestState().testProgress = 0.4f;
    HudTestState(DebugHudTestState::kNone, DebugHudTestState::kQuitMatchDialog);
    EXPECT_TRUE(dialog.IsVisible());
    // Far beyond the 3 second delay, where the clock alone would give a fraction of 0 and an
    // enabled quit button.
    clock.Advance(10000);
    EXPECT_FLOAT_EQ(dialog.RemainingFraction(), 0.4f) << "the delay is over, the preview holds";
    EXPECT_FALSE(dialog.GetQuitButton().IsEnabled());
    screen.Render();
    EXPECT_NEAR(DrawnFillShare(), 0.4f, 0.01f);
    // No signal follows this change: the button's state is worked out from the current test
    // progress when asked.
    debug.GetHudTestState().testProgress = 0.0f;
    EXPECT_TRUE(dialog.GetQuitButton().IsEnabled());

    HudTestState(DebugHudTestState::kQuitMatchDialog, DebugHudTestState::kScoreWindow);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FLOAT_EQ(dialog.GetShowTime(), -1.0f);
    // Neither the old nor the new value is the dialog's, so this change must not show it.
    HudTestState(DebugHudTestState::kScoreWindow, DebugHudTestState::kAbilityUseBar);
    EXPECT_FALSE(dialog.IsVisible()) << "the HUD's values leave it alone";
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(QuitMatchDialogTest, EnterWithoutAltCancelsAndAltEnterLeavesItShown)
{
    struct Case
    {
        uint16_t mod;
        bool cancels;
    };
    // The outcome depends on Alt alone: Ctrl and Shift don't stop Enter from cancelling, and they
    // don't make it cancel when Alt is held.
    const Case cases[] = {{KMOD_NONE, true},
                          {KMOD_LCTRL, true},
                          {KMOD_LSHIFT, true},
                          {KMOD_LCTRL | KMOD_LSHIFT, true},
                          {KMOD_LALT, false},
                          {KMOD_LALT | KMOD_LSHIFT, false},
                          {KMOD_LALT | KMOD_LCTRL, false}};
    // Gives a quit something to tear down, so that the checks after the loop would notice one.
    client.isSetup = true;
    for (const Case& c : cases)
    {
        dialog.Show();
        // Past the 3 second delay, so quit is enabled and Enter could reach it; it still has to
        // cancel.
        clock.Advance(5000);
        screen.Render();
        Key(SDLK_RETURN, SDL_SCANCODE_RETURN, c.mod);
        EXPECT_EQ(dialog.IsVisible(), !c.cancels) << c.mod;
        EXPECT_EQ(dialog.GetShowTime() < 0.0f, c.cancels) << c.mod;
        // Closes the dialog that the Alt cases leave open, so the next Show starts from a closed
        // one.
        dialog.Close();
    }
    EXPECT_TRUE(client.teardownContexts.empty()) << "Enter never quits, even with quit enabled";
    EXPECT_TRUE(client.isSetup);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(QuitMatchDialogTest, QuitTearsTheClientWorldDownOnceTheDelayIsOverAndCancelOnlyCloses)
{
    client.isSetup = true;
    dialog.Show();
    screen.Render();
    // No time has passed since Show, so the click lands on a disabled button and must neither
    // close the dialog nor reach the client.
    ClickAt(dialog.GetQuitButton().Area());
    EXPECT_TRUE(dialog.IsVisible()) << "quit is disabled during the delay";
    EXPECT_TRUE(client.teardownContexts.empty());

    ClickAt(dialog.GetCancelButton().Area());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(client.isSetup);

    dialog.Show();
    // Exactly the shipped delay: the remaining fraction is 0 at this point, which is enough to
    // enable quit.
    clock.Advance(3000);
    screen.Render();
    ClickAt(dialog.GetQuitButton().Area());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FLOAT_EQ(dialog.GetShowTime(), -1.0f);
    // Comparing the whole list checks both the context text and that the one click caused a single
    // teardown.
    EXPECT_EQ(client.teardownContexts, std::vector<std::string>{"QuitMatchDialog::QuitGame"});
    EXPECT_FALSE(client.isSetup);
    EXPECT_TRUE(screen.bed.Root().OpenModalDialogs().IsEmpty());
    EXPECT_TRUE(capture.Asserts().empty());
}
