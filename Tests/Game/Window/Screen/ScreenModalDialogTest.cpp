// The styled modal dialog, driven by SDL events on the dummy driver through the game's input
// listeners: shown and hidden with the open-dialog list and the active focus controller, Escape
// with and without leave to close, releases on and off the frame's edges, characters and presses
// kept from the windows behind, two dialogs stacked; and its close button, its fade and its layout.
#include "Game/Window/Screen/ScreenModalDialog.h"

#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSignal.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
// A dialog that counts its closings and may refuse them.
class CountedDialog : public ScreenModalDialog
{
public:
    explicit CountedDialog(const char* name_)
        : ScreenModalDialog(name_)
    {
    }
    bool CanClose() const override { return canClose; }
    void OnClosed() override { ++closedCount; }
    // Sets the inherited flag, so a test can take the button away independently of canClose.
    void SetShowsCloseButton(bool flag) { showsCloseButton = flag; }

    // Tests change this while the dialog is shown, to see that leave to close is asked for at the
    // time and not remembered from the opening.
    bool canClose = true;
    int closedCount = 0;
};

// The dialog style "Plain": a click outside closes, a half-black fade, every part laid out in the
// frame (title along its top, the close button in its top-right corner, the content below).
std::vector<std::string> DialogStyleFile()
{
    // The first two digits of the fade colour are its alpha: 80 in hexadecimal is 128, so the fade
    // is drawn at 128 / 255.
    std::vector<std::string> lines{"styleCount 1",
                                   "style",
                                   "\tid \"Plain\"",
                                   "\tcloseWhenClickOutsideDialogFrame true",
                                   "\tfadeColor 80000000",
                                   "\tdialogFrameUnderlay \"Frame\"",
                                   "\tdialogFrameOverlay \"\"",
                                   "\ttitleUnderlay \"\"",
                                   "\tcloseButtonIcon \"Close\"",
                                   "\tcontentUnderlay \"\"",
                                   "\tcontentOverlay \"\""};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "titleFont");
    lines.insert(lines.end(), font.begin(), font.end());
    // Anchors and margins run left, top, right, bottom. A side anchored with 1 keeps its margin
    // from the frame's side, and the size counts only along an axis where just one side is
    // anchored, which is why stretched axes have size 0.
    const auto layout = [&lines](const char* label, const char* anchors, const char* margins, const char* size) {
        lines.push_back(std::string("\t") + label);
        lines.push_back(std::string("\t\tanchors ") + anchors);
        lines.push_back(std::string("\t\tmargins ") + margins);
        lines.push_back(std::string("\t\tsize ") + size);
    };
    layout("titlePanelLayout", "1, 1, 1, 0", "0, 0, 0, 0", "0, 20");
    layout("titleTextLayout", "1, 1, 1, 1", "4, 0, 4, 0", "0, 0");
    // Anchored top and right: in the frame (100, 100, 300, 200) the right edge is 300 - 2 = 298,
    // the left 298 - 16 = 282 and the top 100 + 2 = 102.
    layout("closeButtonLayout", "0, 1, 1, 0", "0, 2, 2, 0", "16, 16");
    // The top margin of 24 clears the title's height of 20 and leaves the same 4 pixels as on the
    // other sides.
    layout("contentPanelLayout", "1, 1, 1, 1", "4, 24, 4, 4", "0, 0");
    return lines;
}

// A dialog definition with the frame at (100, 100, 300, 200).
std::vector<std::string> DialogFile()
{
    return {"style \"Plain\"",          "dialogFrameLayout", "\tanchors 1, 1, 0, 0",
            "\tmargins 100, 100, 0, 0", "\tsize 200, 100",   "titleText \"\""};
}

// Both dialogs share one definition and so the same frame, and start hidden above a full-screen
// window with a focusable child. Tests push SDL events, pump them through the listening game, and
// then look at the dialogs and at what the windows behind logged.
class ScreenModalDialogTest : public ::testing::Test
{
protected:
    ScreenModalDialogTest()
    {
        bed.WriteLibrary(ScreenStyleComponentType::ModalDialog, DialogStyleFile());
        bed.bed.WriteWindowFile("TestDialog", DialogFile());
        first.RegisterDef(bed.bed.Registrations(), "TestDialog");
        second.RegisterDef(bed.bed.Registrations(), "TestDialog");
        bed.bed.LoadAllDefs();
        // The window behind gets its own focus controller and a focusable child, so that typed
        // characters have somewhere to go when no dialog is shown. Without that, their absence
        // under a dialog would prove nothing.
        behind.CreateFocusController(false);
        field.focusable = true;
        behind.AddChild(field);
        bed.bed.Attach(behind);
        bed.bed.Attach(first);
        bed.bed.Attach(second);
        // Whatever the windows logged while being attached and laid out is dropped, so tests start
        // from an empty log.
        log.clear();
    }
    // Only queues the event; nothing reaches a window until Pump runs.
    void Push(SDL_Event event) { PushSdlEvent(event); }
    // Every queued event into the input system, as the main window hands them on; what the windows
    // behind the dialogs received meanwhile.
    std::vector<std::string> Pump()
    {
        // Cleared first, so the list returned holds this pump's calls alone. It is returned by
        // value and is not changed by a later pump.
        log.clear();
        PumpSdlEvents(listening.input);
        return log;
    }
    // The button events below are built without a position, so a motion queued ahead of them is
    // what decides where a click lands.
    void MoveTo(int32_t x, int32_t y)
    {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    // Motion, press and release go through in one pump, so the result mixes all three; callers
    // pick out the call they want with WindowsThatGot.
    std::vector<std::string> ClickAt(int32_t x, int32_t y)
    {
        MoveTo(x, y);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        return Pump();
    }
    std::vector<std::string> Escape()
    {
        Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
        Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
        return Pump();
    }
    const DynamicVector<Window*>& Open() { return bed.bed.Root().OpenModalDialogs(); }

    OutputCapture output;
    ScopedSdlVideo video;
    // Declared ahead of the two recording windows that write to it, so it is built before them and
    // outlives them.
    std::vector<std::string> log;
    RecordingWindow behind{"behind", log, Rect(0, 0, 1024, 768)};
    RecordingWindow field{"field", log, Rect(0, 0, 100, 50)};
    CountedDialog first{"First"};
    CountedDialog second{"Second"};
    ScreenTestBed bed{{"Frame", "Close"}};
    // Last of the members, so it is built once the windows and the bed exist and is destroyed
    // before them.
    SdlListeningGame listening;
};
} // namespace

TEST_F(ScreenModalDialogTest, AShownDialogIsTheTopOpenDialogWithItsFocusControllerActiveUntilHidden)
{
    EXPECT_FALSE(first.IsVisible());
    EXPECT_TRUE(Open().IsEmpty());
    // The dialog itself fills its parent, and only the frame has the size from the definition.
    // That is how it can catch releases outside the frame.
    EXPECT_EQ(Rect(0, 0, 1024, 768), first.Area());
    EXPECT_EQ(Rect(100, 100, 300, 200), first.DialogFrame().Area());
    EXPECT_EQ(Rect(100, 100, 300, 120), first.TitlePanel().Area());
    EXPECT_EQ(Rect(282, 102, 298, 118), first.CloseButton().Area());
    EXPECT_EQ(Rect(104, 124, 296, 196), first.ContentPanel().Area());

    first.SetVisible(true);
    EXPECT_EQ(&first, bed.bed.Root().TopModalDialog());
    EXPECT_EQ(&first, bed.bed.Root().ActiveFocusWindow());
    // Showing the second puts it above the first without closing the first: both are in the open
    // list until one is hidden.
    second.SetVisible(true);
    EXPECT_EQ(&second, bed.bed.Root().TopModalDialog());
    EXPECT_EQ(&second, bed.bed.Root().ActiveFocusWindow());
    ASSERT_EQ(2, Open().Count());
    second.SetVisible(false);
    EXPECT_EQ(&first, bed.bed.Root().TopModalDialog());
    first.SetVisible(false);
    EXPECT_TRUE(Open().IsEmpty());
    EXPECT_EQ(nullptr, bed.bed.Root().TopModalDialog());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, EscapeClosesADialogThatMayCloseAndIsTakenEitherWay)
{
    first.SetVisible(true);
    first.canClose = false;
    Escape();
    EXPECT_TRUE(first.IsVisible());
    EXPECT_EQ(0, first.closedCount);
    // No signal went out, so the refused Escape was still taken by the dialog instead of going on
    // to the game as an unhandled key.
    EXPECT_TRUE(listening.slots.Types().empty());

    first.canClose = true;
    Escape();
    EXPECT_FALSE(first.IsVisible());
    EXPECT_EQ(1, first.closedCount);
    EXPECT_TRUE(Open().IsEmpty());
    EXPECT_TRUE(listening.slots.Types().empty());
    // Hidden, it neither takes Escape nor closes again.
    Escape();
    EXPECT_EQ(1, first.closedCount);
    // With no dialog shown the same key press comes out as exactly one unhandled-key signal, which
    // shows that the empty lists above were not empty for want of a listener.
    EXPECT_EQ((std::vector<GameSignalType>{GameSignalType::UnhandledKeyPressed}), listening.slots.Types());
    // Closing a hidden dialog does nothing, so OnClosed is not run a second time.
    first.Close();
    EXPECT_EQ(1, first.closedCount);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, AReleaseOutsideTheFrameClosesItWithTheRightAndBottomEdgesOutside)
{
    struct Case
    {
        const char* what;
        Point at;
        bool closes;
    };
    // The frame is (100, 100, 300, 200) with left <= x < right and top <= y < bottom: x = 100 is
    // inside, x = 300 is outside.
    const Case cases[] = {
        {"inside", Point(150, 150), false},
        {"on the left edge", Point(100, 150), false},
        {"on the top edge", Point(150, 100), false},
        {"on the right edge", Point(300, 150), true},
        {"on the bottom edge", Point(150, 200), true},
        {"far outside", Point(10, 10), true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Cases share one dialog, so the count is reset and the dialog shown again for each,
        // whether or not the previous case closed it.
        first.closedCount = 0;
        first.SetVisible(true);
        const std::vector<std::string> reached = ClickAt(each.at.x, each.at.y);
        EXPECT_EQ(!each.closes, first.IsVisible());
        EXPECT_EQ(each.closes ? 1 : 0, first.closedCount);
        // Holds for the closing cases too: the release that closes the dialog is used up by it and
        // does not fall through to the window it uncovers.
        EXPECT_TRUE(RecordingWindow::WindowsThatGot(reached, "OnMouseButtonReleased").empty());
        first.SetVisible(false);
    }
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, CharactersAndPressesNeverReachTheWindowsBehindAShownDialog)
{
    // First without a dialog, to show that characters and presses do arrive, at the child first
    // and then at its parent.
    Push(SdlTestTextEvent("x"));
    EXPECT_EQ((std::vector<std::string>{"field:OnCharacterTyped", "behind:OnCharacterTyped"}), Pump());
    EXPECT_EQ((std::vector<std::string>{"field", "behind"}),
              RecordingWindow::WindowsThatGot(ClickAt(20, 20), "OnMouseButtonPressed"));

    first.SetVisible(true);
    Push(SdlTestTextEvent("x"));
    EXPECT_TRUE(RecordingWindow::WindowsThatGot(Pump(), "OnCharacterTyped").empty());
    // Inside the frame, so the dialog stays open, and over the window behind, which would get the
    // press if the dialog let it through.
    const std::vector<std::string> reached = ClickAt(150, 150);
    EXPECT_TRUE(RecordingWindow::WindowsThatGot(reached, "OnMouseButtonPressed").empty());
    EXPECT_TRUE(RecordingWindow::WindowsThatGot(reached, "OnMouseButtonReleased").empty());
    EXPECT_TRUE(first.IsVisible());
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    EXPECT_TRUE(RecordingWindow::WindowsThatGot(Pump(), "OnKeyPressed").empty());
    first.SetVisible(false);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, TheCloseButtonClosesAndIsShownAndEnabledAsTheDialogAllows)
{
    first.SetVisible(true);
    EXPECT_TRUE(first.CloseButton().IsVisible());
    EXPECT_TRUE(first.CloseButton().IsEnabled());
    // Nothing is called after the flag changes, yet the button already answers as disabled: its
    // state is asked of the dialog each time, not stored at opening.
    first.canClose = false;
    EXPECT_TRUE(first.CloseButton().IsVisible());
    EXPECT_FALSE(first.CloseButton().IsEnabled());
    first.SetShowsCloseButton(false);
    EXPECT_FALSE(first.CloseButton().IsVisible());
    EXPECT_FALSE(first.CloseButton().IsEnabled());
    first.SetShowsCloseButton(true);
    first.canClose = true;
    // The point lies on the button (282, 102, 298, 118) and so inside the frame, which means the
    // closing comes from the button and not from the rule for releases outside.
    ClickAt(290, 110);
    EXPECT_FALSE(first.IsVisible());
    EXPECT_EQ(1, first.closedCount);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, TheFadeCoversTheWholeParentUnderTheFrame)
{
    first.SetVisible(true);
    bed.Render(Point(150, 150));
    ASSERT_EQ(1u, bed.painter.drawnRects.size());
    EXPECT_EQ(Rect(0, 0, 1024, 768), bed.painter.drawnRects[0].rect);
    EXPECT_NEAR(128.0f / 255.0f, bed.painter.drawnRects[0].color.a, 1e-6f);
    const std::vector<RecordingPainter::DrawnBrush> frame = bed.painter.BrushesOf("Frame");
    ASSERT_EQ(1u, frame.size());
    EXPECT_EQ(Rect(100, 100, 300, 200), frame[0].rect);
    EXPECT_EQ(1u, bed.painter.BrushesOf("Close").size());
    // The dialog follows its parent's new size while shown, so the fade area keeps covering the
    // whole screen.
    bed.bed.SetResolution(640, 480);
    EXPECT_EQ(Rect(0, 0, 640, 480), first.Area());
    first.SetVisible(false);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenModalDialogTest, ADialogTakenOutOfTheTreeWhileShownLeavesTheOpenDialogs)
{
    {
        CountedDialog brief{"Brief"};
        // This dialog has no definition file registered, so its style is named directly; the
        // library already loaded by the fixture holds it.
        brief.GetDef().style.SetName("Plain");
        bed.bed.Root().AddChild(brief);
        brief.SetVisible(true);
        EXPECT_EQ(&brief, bed.bed.Root().TopModalDialog());
        // Removed while still visible, with no call to hide it first, so leaving the tree must
        // itself take the dialog off the open list. The list holds plain pointers, and the dialog
        // is destroyed at the end of this block.
        bed.bed.Root().RemoveChild(brief);
    }
    EXPECT_TRUE(Open().IsEmpty());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}
