// The key capture dialog with its shipped definition and texts, fed by SDL key and mouse events on
// the dummy driver through the SDL input system: Escape and a lone modifier release, bindings with
// their modifiers, a click, the search for other inputs holding the captured binding (Debug ones
// too, in id order) with its texts, and keep, clear and cancel.
#include "Game/Window/Options/KeybindChangeMappingDialog.h"

#include "Core/Input/InputListener.h"
#include "Core/Input/KeyEvent.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlGameInputs.h"
#include "Support/ShippedEnglishStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// The first two differ in the modifier alone and have to count as different bindings; F stands for
// a binding no capture should touch.
const InputMapping kCaptureQ{KeyboardKey::Q, InputModifiers::None};
const InputMapping kCaptureCtrlQ{KeyboardKey::Q, InputModifiers::Ctrl};
const InputMapping kCaptureF{KeyboardKey::F, InputModifiers::None};

// Drives the dialog from outside: a case begins a request, sends SDL events through game, and
// reads the result from the inputs' mappings. Nothing is stubbed between the event and the stored
// binding.
class KeybindChangeMappingDialogTest : public testing::Test
{
protected:
    KeybindChangeMappingDialogTest()
    {
        // The text table comes first, then the files and registrations, then the load that fills
        // them. The dialog is attached and given its input names only after that, as its labels
        // are built from them.
        strings.LoadTable(ShippedEnglishStrings());
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(GameInputStrings::kSetName);
        screen.bed.UseShippedWindowFile(KeybindChangeMappingDialogDef::kSetName);
        screen.bed.Registrations().Register(inputStrings, GameInputStrings::kSetName);
        screen.bed.Registrations().Register(dialog.GetKeybindChangeMappingDialogDef(),
                                            KeybindChangeMappingDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(dialog);
        // The dialog gets a pointer, so inputStrings must outlive it; it is declared before the
        // dialog for that reason.
        dialog.SetInputStrings(&inputStrings);
        // Each case lays out the bindings it looks for; no default may stand in for them.
        for (int32_t i = 0; i < kGameInputIdCount; ++i)
            Input(static_cast<GameInputId>(i)).Mappings().Clear();
    }

    // Returns the live input, so setting or clearing its mappings takes effect at once. The
    // pointer is not checked, so pass valid ids only.
    GameInput& Input(GameInputId id) { return *game.Inputs().GetInput(id); }
    // A copy by position for comparing: index 0 is the primary binding and index 1 the secondary.
    std::vector<InputMapping> Mappings(GameInputId id)
    {
        std::vector<InputMapping> list;
        for (int32_t i = 0; i < Input(id).Mappings().Count(); ++i)
            list.push_back(Input(id).Mappings()[i]);
        return list;
    }
    std::vector<GameInputId> Duplicates()
    {
        std::vector<GameInputId> list;
        for (int32_t i = 0; i < dialog.GetDuplicates().Count(); ++i)
            list.push_back(dialog.GetDuplicates()[i]);
        return list;
    }
    std::string Text(ScreenLabel& label)
    {
        // Zero-filled, so the text reads as empty if the label writes nothing.
        char buffer[512] = {};
        label.GetText(buffer, sizeof(buffer));
        return buffer;
    }
    // The label and the three buttons have to appear and vanish together. A mismatch fails in
    // here, and the label's state is returned for all four.
    bool DuplicateWidgetsShown()
    {
        const bool shown = dialog.GetHasDuplicatesLabel().IsVisible();
        EXPECT_EQ(shown, dialog.GetKeepDuplicatesButton().IsVisible());
        EXPECT_EQ(shown, dialog.GetClearDuplicatesButton().IsVisible());
        EXPECT_EQ(shown, dialog.GetCancelButton().IsVisible());
        return shown;
    }
    // The modifiers travel with the key event itself, so no separate modifier press is needed.
    void TapQ(uint16_t mod = KMOD_NONE) { game.Tap(SDLK_q, SDL_SCANCODE_Q, mod); }
    void ExpectClean()
    {
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }

    OutputCapture output;
    SdlGameInputs game{nullptr};
    ScopedStringSystem strings;
    GameInputStrings inputStrings;
    KeybindChangeMappingDialog dialog;
    ScreenTestBed screen{{}};
};

TEST_F(KeybindChangeMappingDialogTest, WaitsWithItsInstructionsAndEscapeClosesWithoutChange)
{
    // An existing binding makes a wrong write visible: had Escape been captured, or the slot
    // cleared, F would be gone.
    Input(GameInputId::ResetCamera).Mappings().SetMapping(0, kCaptureF);
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(game.System().IsMappingRequestActive());
    EXPECT_FALSE(DuplicateWidgetsShown());
    const std::string instructions = Text(dialog.GetInstructionsLabel());
    EXPECT_NE(std::string::npos, instructions.find(inputStrings.GetInputName(GameInputId::ResetCamera)))
        << instructions;

    game.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(dialog.IsVisible());
    // Closing must also end the request in the input system, or the next key would still be taken.
    EXPECT_FALSE(game.System().IsMappingRequestActive());
    EXPECT_EQ(std::vector<InputMapping>{kCaptureF}, Mappings(GameInputId::ResetCamera));
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, CapturesTheReleaseWithTheModifiersHeldAtIt)
{
    // All presses are sent before the first release. In the first case Q is let go with Ctrl held
    // and gives Ctrl+Q, and the later Ctrl release finds no request. In the second the Ctrl
    // release is passed over and Q arrives bare. In the third Q is released without a press having
    // been sent, and that is enough to bind it.
    struct Case
    {
        const char* name;
        std::vector<std::pair<SDL_Keycode, SDL_Scancode>> presses;
        // The releases in order, each with the modifiers still held.
        std::vector<std::tuple<SDL_Keycode, SDL_Scancode, uint16_t>> releases;
        InputMapping expected;
    };
    const std::vector<Case> cases = {
        {"Ctrl held over Q",
         {{SDLK_LCTRL, SDL_SCANCODE_LCTRL}, {SDLK_q, SDL_SCANCODE_Q}},
         {{SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL}, {SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE}},
         kCaptureCtrlQ},
        {"Ctrl let go before Q",
         {{SDLK_LCTRL, SDL_SCANCODE_LCTRL}, {SDLK_q, SDL_SCANCODE_Q}},
         {{SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE}, {SDLK_q, SDL_SCANCODE_Q, KMOD_NONE}},
         kCaptureQ},
        {"Shift alone, then Q",
         {{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT}},
         {{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_NONE}, {SDLK_q, SDL_SCANCODE_Q, KMOD_NONE}},
         kCaptureQ},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two cases expect the same binding, so the former result is removed to keep it from
        // passing for the new one.
        Input(GameInputId::ResetCamera).Mappings().Clear();
        dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
        // The presses carry no modifiers even while Ctrl is down, so a Ctrl in the result can only
        // come from the release.
        for (const auto& [keycode, scancode] : c.presses)
            game.Press(keycode, scancode, KMOD_NONE);
        for (size_t i = 0; i < c.releases.size(); ++i)
        {
            const auto& [keycode, scancode, mod] = c.releases[i];
            // The dialog stays open only if more releases follow and this one is not Q. In the
            // first case Q comes at index 0 and closes it; in the other two the modifier at index
            // 0 leaves it open and Q at index 1 closes it.
            game.Release(keycode, scancode, mod);
            // Only the last release ends the wait.
            EXPECT_EQ(i + 1 < c.releases.size() && keycode != SDLK_q, dialog.IsVisible()) << i;
        }
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_FALSE(game.System().IsMappingRequestActive());
        EXPECT_EQ(std::vector<InputMapping>{c.expected}, Mappings(GameInputId::ResetCamera));
    }
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, ALeftClickBindsTheLeftMouseButton)
{
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
    game.PressButton(SDL_BUTTON_LEFT);
    EXPECT_TRUE(dialog.IsVisible()) << "a press is never captured";
    game.ReleaseButton(SDL_BUTTON_LEFT);
    EXPECT_FALSE(dialog.IsVisible());
    const std::vector<InputMapping> mappings = Mappings(GameInputId::ResetCamera);
    ASSERT_EQ(1u, mappings.size());
    // The device tells which field counts: the mouse button is set and the key must stay Invalid.
    EXPECT_EQ(InputDeviceType::MouseButton, mappings[0].device);
    EXPECT_EQ(MouseButton::Left, mappings[0].mouseButton);
    EXPECT_EQ(KeyboardKey::Invalid, mappings[0].key);
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, NamesTheOtherInputsHoldingTheBindingInIdOrder)
{
    struct Case
    {
        const char* name;
        std::vector<GameInputId> holders;
        std::vector<std::string> expectedParts;
    };
    const char* const resetCamera = inputStrings.GetInputName(GameInputId::ResetCamera);
    const char* const follow = inputStrings.GetInputName(GameInputId::ToggleCameraFollowHero);
    const char* const debugWindow = inputStrings.GetInputName(GameInputId::ToggleDebugWindow);
    // The rebound input lies between the others by id, so the search must pass over it.
    const std::vector<Case> cases = {
        {"one", {GameInputId::ToggleDebugWindow}, {"Q", debugWindow}},
        {"two", {GameInputId::ToggleDebugWindow, GameInputId::ToggleCameraFollowHero}, {"Q", follow, debugWindow}},
        {"three",
         {GameInputId::ToggleDebugWindow, GameInputId::ToggleCameraFollowHero, GameInputId::MouseX},
         {"Q", "3"}},
    };
    // Holders are not cleared between cases, so bindings add up. This works because each case's
    // holders include those of the case before; a case that leaves one out would still find it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (GameInputId id : c.holders)
            Input(id).Mappings().SetMapping(0, kCaptureQ);
        dialog.BeginMappingRequest(GameInputId::IsCameraRotateActive, 0);
        TapQ();
        EXPECT_TRUE(dialog.IsVisible());
        // The capture is finished although the dialog is still open: it now waits for a button and
        // no longer for a key.
        EXPECT_FALSE(game.System().IsMappingRequestActive());
        EXPECT_TRUE(DuplicateWidgetsShown());
        std::vector<GameInputId> expected = c.holders;
        // The holders are listed out of order above, so sorting them by id shows that the search
        // does not depend on the order in which bindings were set.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Duplicates());
        EXPECT_EQ(kCaptureQ, dialog.GetCapturedMapping());
        const std::string text = Text(dialog.GetHasDuplicatesLabel());
        size_t at = 0;
        // Each search starts where the last part was found, so the parts have to appear in order:
        // for two holders the key, then the lower id's name, then the higher one's. With three
        // holders the text gives their number in place of the names.
        for (const std::string& part : c.expectedParts)
        {
            at = text.find(part, at);
            EXPECT_NE(std::string::npos, at) << part << " in " << text;
        }
        // This input holds no binding here, so its name must not turn up.
        EXPECT_EQ(std::string::npos, text.find(resetCamera)) << text;
        EXPECT_TRUE(Mappings(GameInputId::IsCameraRotateActive).empty()) << "nothing stored before a choice";
        // Cancel stores nothing and leaves the holders as they were.
        dialog.GetCancelButton().PressButton(ButtonPressType::Left);
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_TRUE(Mappings(GameInputId::IsCameraRotateActive).empty());
        for (GameInputId id : c.holders)
            EXPECT_EQ(std::vector<InputMapping>{kCaptureQ}, Mappings(id));
    }
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, KeepAndClearStoreTheBindingAndClearTakesItOffTheOthers)
{
    // Holds Q as its primary and F as its secondary; a Debug input holds Q as its secondary.
    const GameInputId primaryHolder = GameInputId::ToggleCameraFollowHero;
    const GameInputId debugHolder = GameInputId::ToggleDebugWindow;
    // Both passes share one fixture, so every mapping involved is laid out afresh at the top of
    // the loop.
    for (const bool clear : {false, true})
    {
        SCOPED_TRACE(clear ? "clear" : "keep");
        Input(primaryHolder).Mappings().Clear();
        Input(primaryHolder).Mappings().SetMapping(0, kCaptureQ);
        Input(primaryHolder).Mappings().SetMapping(1, kCaptureF);
        Input(debugHolder).Mappings().Clear();
        // Ctrl+Q sits next to plain Q so that clearing has to match the modifiers too and take off
        // only the exact binding.
        Input(debugHolder).Mappings().SetMapping(0, kCaptureCtrlQ);
        Input(debugHolder).Mappings().SetMapping(1, kCaptureQ);
        Input(GameInputId::ResetCamera).Mappings().Clear();
        Input(GameInputId::ResetCamera).Mappings().SetMapping(0, kCaptureF);

        // Position 1 is being rebound, so the F at position 0 must survive both choices.
        dialog.BeginMappingRequest(GameInputId::ResetCamera, 1);
        TapQ();
        // Stops the case if the search went wrong, since the button pressed next acts on this
        // list.
        ASSERT_EQ((std::vector<GameInputId>{primaryHolder, debugHolder}), Duplicates());
        (clear ? dialog.GetClearDuplicatesButton() : dialog.GetKeepDuplicatesButton())
            .PressButton(ButtonPressType::Left);

        EXPECT_FALSE(dialog.IsVisible());
        // The rebound input ends up the same either way; only the fate of the other holders
        // depends on the button.
        EXPECT_EQ((std::vector<InputMapping>{kCaptureF, kCaptureQ}), Mappings(GameInputId::ResetCamera));
        if (clear)
        {
            // Taking Q out of {Q, F} closes the gap, so F goes from index 1 to index 0.
            EXPECT_EQ(std::vector<InputMapping>{kCaptureF}, Mappings(primaryHolder)) << "the secondary moves up";
            EXPECT_EQ(std::vector<InputMapping>{kCaptureCtrlQ}, Mappings(debugHolder));
        }
        else
        {
            EXPECT_EQ((std::vector<InputMapping>{kCaptureQ, kCaptureF}), Mappings(primaryHolder));
            EXPECT_EQ((std::vector<InputMapping>{kCaptureCtrlQ, kCaptureQ}), Mappings(debugHolder));
        }
    }
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, ClearSkipsAnInputThatNoLongerHoldsTheBinding)
{
    Input(GameInputId::ToggleCameraFollowHero).Mappings().SetMapping(0, kCaptureQ);
    Input(GameInputId::ToggleDebugWindow).Mappings().SetMapping(0, kCaptureQ);
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
    TapQ();
    // Changes a holder between the capture and the choice, so the list of duplicates found earlier
    // no longer matches the mappings.
    Input(GameInputId::ToggleCameraFollowHero).Mappings().Clear();
    Input(GameInputId::ToggleCameraFollowHero).Mappings().SetMapping(0, kCaptureF);
    dialog.GetClearDuplicatesButton().PressButton(ButtonPressType::Left);

    // Looking Q up in the changed input finds no index, which is reported once. The input keeps
    // its F, and the work goes on with the next duplicate and then stores the new binding.
    EXPECT_EQ(std::vector<std::string>{"duplicateMappingIndex != -1"}, output.Asserts());
    EXPECT_EQ(std::vector<InputMapping>{kCaptureF}, Mappings(GameInputId::ToggleCameraFollowHero));
    EXPECT_TRUE(Mappings(GameInputId::ToggleDebugWindow).empty());
    EXPECT_EQ(std::vector<InputMapping>{kCaptureQ}, Mappings(GameInputId::ResetCamera));
}

TEST_F(KeybindChangeMappingDialogTest, TheBindingAtTheOtherPositionOfTheSameInputIsNoDuplicate)
{
    Input(GameInputId::ResetCamera).Mappings().SetMapping(0, kCaptureQ);
    // Q is already the primary and is now captured as the secondary. The search passes over the
    // input being rebound, so the dialog closes without asking and both positions hold Q.
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 1);
    TapQ();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ((std::vector<InputMapping>{kCaptureQ, kCaptureQ}), Mappings(GameInputId::ResetCamera));
    ExpectClean();
}

// A window of the options page: Enter on it, or a click released on it, opens the capture.
class OpeningWindow final : public InputListener
{
public:
    explicit OpeningWindow(KeybindChangeMappingDialog& dialog_)
        : dialog(dialog_)
    {
    }
    void OnCharacterTyped(const CharacterEvent&) override {}
    // The request begins during the press, so the release of the same Enter arrives while it is
    // already active and must not be taken as the binding.
    bool OnKeyPressed(const KeyEvent& keyEvent) override
    {
        if (keyEvent.key != KeyboardKey::Enter)
            return false;
        dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
        return true;
    }
    // A press opens nothing; the request begins inside the release handler, which means the very
    // event being handled must not be captured.
    bool OnMouseButtonPressed(MouseButton) override { return true; }
    bool OnMouseButtonReleased(MouseButton) override
    {
        dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
        return true;
    }
    void OnMouseMoved(int32_t, int32_t) override {}
    void OnRawMouseMoved(int32_t, int32_t) override {}
    void OnMouseWheelMoved(float) override {}

private:
    // Not owned; the dialog has to outlive the window.
    KeybindChangeMappingDialog& dialog;
};

TEST_F(KeybindChangeMappingDialogTest, TheEnterOrClickThatOpensItIsNotCaptured)
{
    OpeningWindow window(dialog);
    game.System().AddListener(&window);
    for (const bool byClick : {false, true})
    {
        SCOPED_TRACE(byClick ? "click" : "Enter");
        // The first pass leaves Q bound, so without this the second would pass on the old binding.
        Input(GameInputId::ResetCamera).Mappings().Clear();
        if (byClick)
        {
            game.PressButton(SDL_BUTTON_LEFT);
            game.ReleaseButton(SDL_BUTTON_LEFT);
        }
        else
        {
            game.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        EXPECT_TRUE(dialog.IsVisible());
        EXPECT_TRUE(game.System().IsMappingRequestActive());
        EXPECT_TRUE(Mappings(GameInputId::ResetCamera).empty());
        // An ordinary key right after shows that the request was still waiting and had not been
        // used up by the opening input.
        TapQ();
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_EQ(std::vector<InputMapping>{kCaptureQ}, Mappings(GameInputId::ResetCamera));
    }
    // The window is local to this case while the input system belongs to the fixture, so it has to
    // be taken off before it goes out of scope.
    game.System().RemoveListener(&window);
    ExpectClean();
}

TEST_F(KeybindChangeMappingDialogTest, HidingEndsTheRequestAndBadArgumentsStartNothing)
{
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
    dialog.Close();
    EXPECT_FALSE(game.System().IsMappingRequestActive());
    // With the request gone, Q reaches no input.
    TapQ();
    EXPECT_TRUE(Mappings(GameInputId::ResetCamera).empty());
    // Checked here because the calls below leave asserts behind on purpose.
    ExpectClean();

    // Both arguments are one past the end: the count is the first id that is not valid, and
    // positions are 0 and 1. Each call raises one assert and opens nothing.
    dialog.BeginMappingRequest(static_cast<GameInputId>(kGameInputIdCount), 0);
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 2);
    EXPECT_EQ(2u, output.Asserts().size());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FALSE(game.System().IsMappingRequestActive());
}

TEST_F(KeybindChangeMappingDialogTest, ARequestBegunTwiceIsReportedAndTheDialogKeepsWaiting)
{
    dialog.BeginMappingRequest(GameInputId::ResetCamera, 0);
    // The input system still holds the first callback, hence the assert, but the dialog has
    // already turned to the new input. The one pending request then delivers Q to the second
    // input, and the first gets nothing.
    dialog.BeginMappingRequest(GameInputId::ToggleCameraFollowHero, 0);
    EXPECT_EQ(std::vector<std::string>{"mappingRequestCallback == NULL"}, output.Asserts());
    TapQ();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FALSE(game.System().IsMappingRequestActive());
    EXPECT_TRUE(Mappings(GameInputId::ResetCamera).empty());
    EXPECT_EQ(std::vector<InputMapping>{kCaptureQ}, Mappings(GameInputId::ToggleCameraFollowHero));
}
} // namespace
