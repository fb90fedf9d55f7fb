// The message dialog with the shipped styles and "FrontEnd-MessageDialog", driven by SDL events on
// the dummy driver through the game's input listeners: Enter hides it and keeps its text, Alt+Enter
// leaves it, Escape and OK close it and empty the text; two messages in a row leave the second,
// shown once; the debug preview selection 3 shows the preview text.
#include "Game/Window/FrontEnd/MessageDialog.h"

#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Support/OutputCapture.h"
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
// Counts the dialog's visibility changes.
class CountedMessageDialog : public MessageDialog
{
public:
    // The base class reacts first, then only a change that ends visible is counted, so hiding
    // leaves the count alone. A Show on a dialog that is already up adds nothing unless it raises
    // the change again.
    void OnVisibleChanged() override
    {
        MessageDialog::OnVisibleChanged();
        if (IsVisible())
            ++shownCount;
    }
    int shownCount = 0;
};

// gtest builds a new fixture for each TEST_F, so the shown count and the message text start
// afresh. Members are built in declaration order and destroyed in reverse, which the order below
// relies on.
class MessageDialogTest : public testing::Test
{
protected:
    MessageDialogTest()
    {
        // The style files, one for each component type, and the dialog's own set are named before
        // LoadAllDefs, which needs the dialog's definition registered as well. The dialog is
        // attached last, once its definition is loaded.
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(MessageDialogDef::kSetName);
        screen.bed.Register(dialog.GetMessageDialogDef(), MessageDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(dialog);
    }
    void Key(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        // Pushing an event doesn't change SDL's own modifier state, so the modifiers are set here
        // as well as in both events. The reset after the pump keeps an Alt case from leaking into
        // the next key.
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode, mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode, mod));
        PumpSdlEvents(listening.input);
        SDL_SetModState(KMOD_NONE);
    }
    void ClickAt(const Rect& rect)
    {
        // The button events are built without a position, so the motion event has to come first to
        // put the pointer on the rectangle's centre: left 100 and right 200 give x 150.
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (rect.left + rect.right) / 2;
        motion.motion.y = (rect.top + rect.bottom) / 2;
        PushSdlEvent(motion);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
    }
    std::string Label() const
    {
        // The zeroed buffer reads as an empty string if nothing is written to it, and the returned
        // string owns a copy of the text.
        char text[MessageDialog::kTextCapacity] = {};
        dialog.GetLabelText(text, MessageDialog::kTextCapacity);
        return text;
    }

    // Built first and destroyed last, so it spans the setup and teardown of the other members.
    OutputCapture capture;
    ScopedSdlVideo video;
    // Declared before the bed, so that the bed it is attached to goes away first.
    CountedMessageDialog dialog;
    ScreenTestBed screen{{"ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay", "ScreenDialog_CloseIcon",
                          "ScreenDialog_ContentBackdrop", "FrontEnd_Button"}};
    SdlListeningGame listening;
};
} // namespace

TEST_F(MessageDialogTest, TheShippedDialogHoldsItsLabelAndOkButtonInItsContentPanel)
{
    EXPECT_STREQ(dialog.Name(), "MessageDialog");
    // An assertion rather than an expectation: the lines below index both children.
    ASSERT_EQ(dialog.ContentPanel().Children().Count(), 2);
    EXPECT_EQ(dialog.ContentPanel().Children()[0], &dialog.GetMessageLabel());
    EXPECT_EQ(dialog.ContentPanel().Children()[1], &dialog.GetOkButton());
    EXPECT_STREQ(dialog.GetOkButton().GetDef().text.GetId(), "FrontEnd_MessageDialog_Ok");
    EXPECT_FALSE(dialog.IsVisible());
    dialog.Show("Hello");
    screen.Render();
    const Rect frame = dialog.DialogFrame().Area();
    EXPECT_EQ(frame.right - frame.left, 900) << "at the root's scale of 1";
    // A frame from 62 to 962 has its centre at 512. The tolerance of 1 allows for whole pixels: 61
    // to 961 is also 900 wide but gives 511.
    EXPECT_NEAR((frame.left + frame.right) / 2, 512, 1) << "centred";
    EXPECT_FALSE(screen.painter.BrushesOf("ScreenDialog_FrameUnderlay").empty());
    EXPECT_FALSE(screen.painter.BrushesOf("FrontEnd_Button").empty()) << "the OK button";
    const Rect ok = dialog.GetOkButton().Area();
    EXPECT_TRUE(ok.left >= frame.left && ok.right <= frame.right && ok.bottom <= frame.bottom);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(MessageDialogTest, TwoMessagesInARowLeaveTheSecondShownOnce)
{
    dialog.Show("First");
    dialog.Show("Second");
    EXPECT_TRUE(dialog.IsVisible());
    // The second Show finds the dialog visible, so it replaces the text without another visibility
    // change.
    EXPECT_EQ(dialog.shownCount, 1);
    EXPECT_EQ(Label(), "Second");
    EXPECT_EQ(screen.bed.Root().TopModalDialog(), &dialog);
}

TEST_F(MessageDialogTest, EnterWithoutAltHidesItKeepingTheTextAndAltEnterLeavesIt)
{
    struct Case
    {
        uint16_t mod;
        bool hides;
    };
    // Alt alone decides: Ctrl and Shift, single or together, still let Enter hide the dialog, and
    // adding either to Alt doesn't bring the hiding back.
    const Case cases[] = {{KMOD_NONE, true},
                          {KMOD_LCTRL, true},
                          {KMOD_LSHIFT, true},
                          {KMOD_LCTRL | KMOD_LSHIFT, true},
                          {KMOD_LALT, false},
                          {KMOD_LALT | KMOD_LSHIFT, false},
                          {KMOD_LALT | KMOD_LCTRL, false}};
    for (const Case& c : cases)
    {
        dialog.Show("Kept");
        Key(SDLK_RETURN, SDL_SCANCODE_RETURN, c.mod);
        EXPECT_EQ(dialog.IsVisible(), !c.hides) << c.mod;
        EXPECT_STREQ(dialog.GetMessageText(), "Kept") << "Enter never empties it";
        // Hides the dialog after the Alt cases, so that each case starts from a hidden one.
        dialog.SetVisible(false);
    }
}

TEST_F(MessageDialogTest, EscapeAndOkCloseItAndEmptyTheText)
{
    dialog.Show("Escaped");
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_STREQ(dialog.GetMessageText(), "");

    // A new text makes sure that the empty one below comes from OK and isn't left over from
    // Escape.
    dialog.Show("Pressed");
    screen.Render();
    ClickAt(dialog.GetOkButton().Area());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_STREQ(dialog.GetMessageText(), "");
    EXPECT_TRUE(screen.bed.Root().OpenModalDialogs().IsEmpty());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(MessageDialogTest, PreviewSelectionThreeShowsThePreviewText)
{
    // Declared before the scoped global, so it outlives the time g_debug points to it.
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    dialog.Show("Real");
    debug.GetPreviewSelection().previewText.SetValue(SettingString("Preview words"));
    debug.GetPreviewSelection().Set(DebugPreviewSelection::kMessageDialog);
    // The preview only covers the real message: the label goes back to "Real" when another
    // selection is set, without a second Show.
    EXPECT_EQ(Label(), "Preview words");
    debug.GetPreviewSelection().Set(DebugPreviewSelection::kLoadingScreen);
    EXPECT_EQ(Label(), "Real");
}
