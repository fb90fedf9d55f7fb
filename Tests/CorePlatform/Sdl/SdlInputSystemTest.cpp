// The input system driven by SDL events pushed onto SDL's own queue and taken
// off it as the main window does.
#include "CorePlatform/Sdl/SdlInputSystem.h"

#include "Core/Input/CharacterEvent.h"
#include "Core/Input/Input.h"
#include "Core/Input/InputCallback.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/InputMappingRequestCallback.h"
#include "Core/Input/KeyEvent.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "Support/NamedInput.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/SdlTestEvents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes each callback as one line of text, so that a test can compare a whole sequence. Buttons
// give "Jump down", deltas six decimals as in "Zoom 0.500000", and absolute values are cut to
// whole numbers as in "MouseX 640".
class SdlInputSystemRecordingCallback : public InputCallback
{
public:
    void OnInput(Input& input) override
    {
        std::string text = input.GetName();
        if (input.GetInputType() == InputType::Button)
            text += input.IsDown() ? " down" : " up";
        else if (input.GetInputType() == InputType::Delta)
            text += " " + std::to_string(input.GetDelta());
        else
            text += " " + std::to_string(static_cast<int>(input.GetAbsolute()));
        calls.push_back(text);
    }
    std::vector<std::string> calls;
};

// Records what the system tells its listeners. Mouse moves, raw moves, the wheel and the buttons
// share one list, so their order can be checked; keys and characters have their own lists.
class SdlInputSystemRecordingListener : public InputListener
{
public:
    void OnCharacterTyped(const CharacterEvent& event) override { characters.push_back(event.character); }
    bool OnKeyPressed(const KeyEvent& event) override
    {
        // Recorded before the answer is given, so a consumed press is in the list as well.
        keyEvents.push_back(event);
        return consumesKeys;
    }
    bool OnMouseButtonPressed(MouseButton button) override
    {
        calls.push_back(std::string("press ") + ToString(button));
        // False leaves the button unconsumed, so it goes on to the bound inputs.
        return false;
    }
    bool OnMouseButtonReleased(MouseButton button) override
    {
        calls.push_back(std::string("release ") + ToString(button));
        return false;
    }
    void OnMouseMoved(int32_t x, int32_t y) override
    {
        calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnRawMouseMoved(int32_t dx, int32_t dy) override
    {
        calls.push_back("raw " + std::to_string(dx) + "," + std::to_string(dy));
    }
    void OnMouseWheelMoved(float notches) override { calls.push_back("wheel " + std::to_string(notches)); }

    // The answer to every key press; true keeps the key from the bound inputs.
    bool consumesKeys = false;
    // Holds UTF-16 units, so a character outside the basic plane counts as two.
    std::u16string characters;
    std::vector<KeyEvent> keyEvents;
    std::vector<std::string> calls;
};

// Joins an input system without a main window to a recording listener. Tests push events, let Pump
// hand them over and then compare the records.
class SdlInputSystemTest : public testing::Test
{
protected:
    SdlInputSystemTest() { system.AddListener(&listener); }
    // The listener is declared after the system and so is destroyed before it; removing it here,
    // while both still exist, leaves the system no dangling pointer.
    ~SdlInputSystemTest() override { system.RemoveListener(&listener); }

    // SDL copies the event, so a local one will do. It returns 1 only when the event was queued; 0
    // means that a filter dropped it.
    void Push(SDL_Event event) { ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError(); }

    // Takes every queued event off SDL's queue into the input system, as the main window does.
    std::vector<bool> Pump()
    {
        std::vector<bool> handled;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
            // Lets key, text and mouse events through. Window events have lower type numbers and
            // are dropped here, which is why the tests of focus and window crossing call
            // HandleWindowMessage themselves.
            if (event.type >= SDL_KEYDOWN && event.type < SDL_USEREVENT)
                handled.push_back(system.HandleWindowMessage(event));
        }
        return handled;
    }

    // Only queues the two events; nothing reaches the system before the next Pump.
    void PressAndRelease(SDL_Keycode keycode, SDL_Scancode scancode)
    {
        Push(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode));
        Push(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode));
    }

    OutputCapture capture;
    ScopedSdlVideo video;
    SdlInputSystem system{nullptr};
    SdlInputSystemRecordingListener listener;
    SdlInputSystemRecordingCallback callback;
};

TEST_F(SdlInputSystemTest, KeyPressAndReleaseMoveTheBoundInput)
{
    NamedInput jump("Jump", InputType::Button, &callback);
    jump.SetMapping(0, InputMapping(KeyboardKey::Space, InputModifiers::None));
    system.AddInput(&jump);

    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE));
    EXPECT_EQ((std::vector<bool>{true}), Pump());
    // The state changes as soon as the event is handled; the button's callbacks are delivered by
    // FireQueuedCallbacks, which stands for the end of a frame.
    EXPECT_TRUE(jump.IsDown());
    system.FireQueuedCallbacks();
    Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE));
    Pump();
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"Jump down", "Jump up"}), callback.calls);

    // Only the press is told to the listeners, with the event's own values.
    ASSERT_EQ(1u, listener.keyEvents.size());
    const KeyEvent& pressed = listener.keyEvents[0];
    EXPECT_EQ(KeyboardKey::Space, pressed.key);
    EXPECT_TRUE(pressed.isDown);
    // The message fields carry SDL's values: the event type, the keycode and the scancode.
    EXPECT_EQ(static_cast<uint32_t>(SDL_KEYDOWN), pressed.message);
    EXPECT_EQ(static_cast<uint32_t>(SDLK_SPACE), pressed.wParam);
    EXPECT_EQ(static_cast<uint32_t>(SDL_SCANCODE_SPACE), pressed.lParam);
    // The low four bits of the scancode: Space is 44, or 0x2C, which leaves 12.
    EXPECT_EQ(static_cast<uint32_t>(SDL_SCANCODE_SPACE) & 0xF, pressed.lParamLowBits);
    EXPECT_TRUE(capture.IsClean());
}

// Modifiers must match exactly: with Ctrl held, A moves the input bound to Ctrl+A and not the one
// bound to A alone.
TEST_F(SdlInputSystemTest, HeldModifiersChooseTheBinding)
{
    NamedInput plain("Plain", InputType::Button, &callback);
    NamedInput withCtrl("WithCtrl", InputType::Button, &callback);
    plain.SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::None));
    withCtrl.SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::Ctrl));
    system.AddInput(&plain);
    system.AddInput(&withCtrl);

    // GetModifiers asks for the state SDL holds, which a pushed event does not change, so the
    // state is set here as well as in the event. The right Ctrl counts like any Ctrl.
    SDL_SetModState(KMOD_RCTRL);
    InputModifiers held;
    system.GetModifiers(held);
    EXPECT_EQ(InputModifiers::Ctrl, held.GetValue());
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL));
    Pump();
    EXPECT_FALSE(plain.IsDown());
    EXPECT_TRUE(withCtrl.IsDown());

    // Replaces the whole state, so Ctrl is up again while Shift and Alt together give one combined
    // value.
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LALT | KMOD_LSHIFT));
    system.GetModifiers(held);
    EXPECT_EQ(InputModifiers::ShiftAlt, held.GetValue());
    EXPECT_TRUE(system.IsAltDown());
    EXPECT_FALSE(system.IsCtrlDown());
    EXPECT_TRUE(system.IsShiftDown());
}

// The keycode decides if it names a known key; otherwise the scancode, the key's place on the
// board, is tried. So q typed at the place of A is Q, while '&' at the place of 1 names no key and
// falls back to N1. If neither names one, the result is Invalid.
TEST_F(SdlInputSystemTest, KeysFollowTheLayoutAndFallBackToTheirPlace)
{
    struct Case
    {
        SDL_Keycode keycode;
        SDL_Scancode scancode;
        KeyboardKey key;
    };
    const Case cases[] = {
        // A layout that types q at the place of A is the key Q.
        {SDLK_q, SDL_SCANCODE_A, KeyboardKey::Q},
        {SDLK_COMMA, SDL_SCANCODE_M, KeyboardKey::Comma},
        // A number row that types other characters still gives the digits.
        {SDLK_AMPERSAND, SDL_SCANCODE_1, KeyboardKey::N1},
        {0xE9, SDL_SCANCODE_2, KeyboardKey::N2},
        // A letter of another alphabet is the letter at its place.
        {0x0444, SDL_SCANCODE_A, KeyboardKey::A},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, KeyboardKey::Plus},
        {SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, KeyboardKey::Plus},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, KeyboardKey::Tilde},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, KeyboardKey::Quote},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyboardKey::Enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyboardKey::Enter},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyboardKey::Num0},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, KeyboardKey::Num9},
        {SDLK_F12, SDL_SCANCODE_F12, KeyboardKey::F12},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KeyboardKey::Shift},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, KeyboardKey::Ctrl},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KeyboardKey::PrintScreen},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KeyboardKey::ScrollLock},
        // No keys: Alt, Caps Lock, the numeric pad's operators, F13, the system keys.
        {SDLK_LALT, SDL_SCANCODE_LALT, KeyboardKey::Invalid},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KeyboardKey::Invalid},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KeyboardKey::Invalid},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KeyboardKey::Invalid},
        {SDLK_F13, SDL_SCANCODE_F13, KeyboardKey::Invalid},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, KeyboardKey::Invalid},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, KeyboardKey::Invalid},
    };
    for (const Case& c : cases)
    {
        // Zeroed first, so that no modifiers are set and only the two codes count.
        SDL_Keysym keysym = {};
        keysym.sym = c.keycode;
        keysym.scancode = c.scancode;
        EXPECT_EQ(c.key, SdlInputSystem::TranslateKey(keysym)) << c.keycode;
    }

    // A key without a name is swallowed: the listeners never hear of it.
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT));
    // True although nobody was told: the event is taken and ends here.
    EXPECT_EQ((std::vector<bool>{true}), Pump());
    EXPECT_TRUE(listener.keyEvents.empty());
}

TEST_F(SdlInputSystemTest, PrintScreenIsAKeyThoughItCannotBeBound)
{
    PressAndRelease(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN);
    Pump();
    // One event for a press and a release, as listeners are told only of presses.
    ASSERT_EQ(1u, listener.keyEvents.size());
    EXPECT_EQ(KeyboardKey::PrintScreen, listener.keyEvents[0].key);
    EXPECT_TRUE(capture.IsClean());
}

// Listeners are asked only about the press, so their answer must also cover the release that
// follows. Otherwise the input would get an up without a down.
TEST_F(SdlInputSystemTest, AConsumedPressKeepsItsReleaseFromTheGame)
{
    NamedInput input("Input", InputType::Button, &callback);
    input.SetMapping(0, InputMapping(KeyboardKey::Enter, InputModifiers::None));
    system.AddInput(&input);
    listener.consumesKeys = true;
    PressAndRelease(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Pump();
    system.FireQueuedCallbacks();
    EXPECT_TRUE(callback.calls.empty());

    // The next press goes through again.
    listener.consumesKeys = false;
    // The consumed state ended with the release, so this press is a fresh one.
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));
    Pump();
    EXPECT_TRUE(input.IsDown());
}

TEST_F(SdlInputSystemTest, AltF4ClosesTheMainWindowAndF4AloneIsAKey)
{
    // The class has to be registered before a window is created, and is unregistered only after
    // the window is gone.
    ASSERT_TRUE(SdlMainWindow::RegisterMainWindowClass());
    auto mainWindow = std::make_unique<SdlMainWindow>();
    ASSERT_TRUE(mainWindow->Create());
    // A second system is needed, because the fixture's own has no main window to close.
    SdlInputSystem withWindow(mainWindow.get());
    SdlInputSystemRecordingListener windowListener;
    withWindow.AddListener(&windowListener);

    // The close is asked for on the release of F4 with Alt held. It is put on SDL's queue as a
    // close event carrying the window's id, so the window still exists afterwards.
    SDL_Event release = SdlTestKeyEvent(SDL_KEYUP, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
    EXPECT_TRUE(withWindow.HandleWindowMessage(release));
    SDL_Event queued;
    bool isCloseQueued = false;
    // Reading to the end also removes the events left from creating the window, so the second loop
    // below sees only what came after.
    while (SDL_PollEvent(&queued) != 0)
    {
        if (queued.type == SDL_WINDOWEVENT && queued.window.event == SDL_WINDOWEVENT_CLOSE)
            isCloseQueued = queued.window.windowID == mainWindow->GetWindowId();
    }
    EXPECT_TRUE(isCloseQueued);

    SDL_Event press = SdlTestKeyEvent(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4);
    withWindow.HandleWindowMessage(press);
    ASSERT_EQ(1u, windowListener.keyEvents.size());
    EXPECT_EQ(KeyboardKey::F4, windowListener.keyEvents[0].key);
    // Without Alt the same release must queue no close event.
    SDL_Event plainRelease = SdlTestKeyEvent(SDL_KEYUP, SDLK_F4, SDL_SCANCODE_F4);
    withWindow.HandleWindowMessage(plainRelease);
    isCloseQueued = false;
    while (SDL_PollEvent(&queued) != 0)
        isCloseQueued =
            isCloseQueued || (queued.type == SDL_WINDOWEVENT && queued.window.event == SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(isCloseQueued);
    // Removed while both still exist, since this listener too is destroyed before its system.
    withWindow.RemoveListener(&windowListener);
    mainWindow.reset();
    SdlMainWindow::UnregisterMainWindowClass();
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlInputSystemTest, TypedTextArrivesAsUtf16UnitsWithoutControlCharacters)
{
    // The UTF-8 bytes are decoded and the control character 0x01 is left out. What remains is 'a',
    // one unit for the accented e and two for the emoji, four units in all.
    Push(SdlTestTextEvent("a\x01\xC3\xA9\xF0\x9F\x98\x80"));
    // A text of control characters alone counts as handled but adds nothing.
    Push(SdlTestTextEvent("\x1B"));
    EXPECT_EQ((std::vector<bool>{true, true}), Pump());
    EXPECT_EQ(std::u16string(u"a\u00e9\U0001F600"), listener.characters);
    EXPECT_EQ(4u, listener.characters.size());
}

TEST_F(SdlInputSystemTest, TheWheelCountsNotchesOfOneHundredTwentyUnits)
{
    NamedInput zoom("Zoom", InputType::Delta, &callback);
    InputMapping wheel;
    wheel.device = InputDeviceType::MouseAxis;
    wheel.mouseAxis = MouseAxis::ScrollWheel;
    zoom.SetMapping(0, wheel);
    system.AddInput(&zoom);

    // Each event gives the whole steps and the precise ones. The precise value wins when it is not
    // zero, so 0 and 0.5 give 0.5, while 3 and 0.0 fall back to 3. A flipped wheel changes the
    // sign: 1 becomes -1.
    Push(SdlTestWheelEvent(-2, -2.0f));
    Push(SdlTestWheelEvent(0, 0.5f));
    Push(SdlTestWheelEvent(1, 1.0f, SDL_MOUSEWHEEL_FLIPPED));
    Push(SdlTestWheelEvent(3, 0.0f));
    // The wheel's callbacks have already come during the pump, without FireQueuedCallbacks.
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), Pump());
    EXPECT_EQ((std::vector<std::string>{"Zoom -2.000000", "Zoom 0.500000", "Zoom -1.000000", "Zoom 3.000000"}),
              callback.calls);
    EXPECT_EQ((std::vector<std::string>{"wheel -2.000000", "wheel 0.500000", "wheel -1.000000", "wheel 3.000000"}),
              listener.calls);
}

// The capture is counted once, not per button: it is taken with the first button down and kept
// until no button is left down.
TEST_F(SdlInputSystemTest, MouseButtonsHoldTheCaptureUntilTheLastIsReleased)
{
    NamedInput select("Select", InputType::Button, &callback);
    InputMapping left;
    left.device = InputDeviceType::MouseButton;
    left.mouseButton = MouseButton::Left;
    select.SetMapping(0, left);
    system.AddInput(&select);

    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    // A double-click of a button already down changes nothing.
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2));
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    Pump();
    // The left button is up again, but the right one still holds the capture.
    EXPECT_EQ(1, system.CaptureCount());
    EXPECT_FALSE(system.IsMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(system.IsMouseButtonDown(MouseButton::Right));
    // The remembered buttons are a set of flags in which only the right one is left.
    EXPECT_EQ(SdlInputSystem::kRightButtonFlag, system.PreviousMouseButtons());

    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    // A double-click whose button was up counts as a press.
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 2));
    Pump();
    EXPECT_EQ(1, system.CaptureCount());
    // SDL's second extra button is Extra1 here.
    EXPECT_TRUE(system.IsMouseButtonDown(MouseButton::Extra1));
    // The double-click made while the left button was down is missing from the list, the one made
    // with the extra button up is a press.
    EXPECT_EQ((std::vector<std::string>{"press Left", "press Right", "release Left", "release Right", "press Extra1"}),
              listener.calls);
    system.FireQueuedCallbacks();
    // The left click pressed and released between two frames still reaches the input as a click.
    EXPECT_EQ((std::vector<std::string>{"Select down", "Select up"}), callback.calls);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlInputSystemTest, MotionFeedsTheRawAndTheCursorPaths)
{
    NamedInput mouseX("MouseX", InputType::Absolute, &callback);
    NamedInput mouseY("MouseY", InputType::Absolute, &callback);
    InputMapping x;
    x.device = InputDeviceType::MouseAxis;
    x.mouseAxis = MouseAxis::X;
    // Copied from the X mapping, so the two differ only in the axis.
    InputMapping y = x;
    y.mouseAxis = MouseAxis::Y;
    mouseX.SetMapping(0, x);
    mouseY.SetMapping(0, y);
    system.AddInput(&mouseX);
    system.AddInput(&mouseY);

    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 640;
    motion.motion.y = 360;
    // The relative motion differs from the position, so a mix-up of the two paths would show.
    motion.motion.xrel = -3;
    motion.motion.yrel = 7;
    Push(motion);
    EXPECT_EQ((std::vector<bool>{true}), Pump());
    // One event feeds both paths: first the raw movement, then the position. The bound absolute
    // inputs get the position, and during the pump itself.
    EXPECT_EQ((std::vector<std::string>{"raw -3,7", "move 640,360"}), listener.calls);
    EXPECT_EQ((std::vector<std::string>{"MouseX 640", "MouseY 360"}), callback.calls);
}

TEST_F(SdlInputSystemTest, LosingTheFocusPutsEveryButtonUpUnhandled)
{
    NamedInput input("Input", InputType::Button, &callback);
    input.SetMapping(0, InputMapping(KeyboardKey::W, InputModifiers::None));
    system.AddInput(&input);
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W));
    Pump();
    // Delivers the press now, so that what is recorded after the loss of focus can be told apart.
    system.FireQueuedCallbacks();

    SDL_Event focus = {};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Passed directly, as Pump drops window events. The answer is false although the buttons were
    // put up, so the event remains open to others.
    EXPECT_FALSE(system.HandleWindowMessage(focus));
    EXPECT_FALSE(input.IsDown());
    system.FireQueuedCallbacks();
    // The button goes up silently: its state changes, but no "Input up" is ever called.
    EXPECT_EQ((std::vector<std::string>{"Input down"}), callback.calls);
}

TEST_F(SdlInputSystemTest, TheCursorIsOverTheWindowFromItsEntryOrAMotionInsideUntilItLeaves)
{
    // The window stays hidden; only its id and its size of 320 x 200 are needed.
    SDL_Window* window = SDL_CreateWindow("cursor", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Event crossing = {};
    crossing.type = SDL_WINDOWEVENT;
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window);
    // One step is either a crossing event or, with SDL_WINDOWEVENT_NONE, a motion to motionX. The
    // -1 of the crossing steps is not used.
    struct Step
    {
        const char* what;
        uint8_t windowEvent;
        int32_t motionX;
        bool isOver;
    };
    // Never seen over the window at first, whatever position the cursor was given.
    EXPECT_FALSE(system.IsCursorOverWindow());
    // The steps build on each other, since the system keeps its answer between events. With a
    // width of 320, column 319 is still inside and 400 is beyond.
    const Step steps[] = {
        {"enters", SDL_WINDOWEVENT_ENTER, -1, true},      {"leaves", SDL_WINDOWEVENT_LEAVE, -1, false},
        {"moves inside", SDL_WINDOWEVENT_NONE, 10, true}, {"dragged beyond", SDL_WINDOWEVENT_NONE, 400, false},
        {"back inside", SDL_WINDOWEVENT_NONE, 319, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.windowEvent != SDL_WINDOWEVENT_NONE)
        {
            crossing.window.event = step.windowEvent;
            system.HandleWindowMessage(crossing);
        }
        else
        {
            motion.motion.x = step.motionX;
            // Always within the height of 200, so only x decides.
            motion.motion.y = 100;
            system.HandleWindowMessage(motion);
        }
        EXPECT_EQ(system.IsCursorOverWindow(), step.isOver);
    }
    SDL_DestroyWindow(window);
}

TEST_F(SdlInputSystemTest, AMappingRequestTakesTheKeyWithItsModifiers)
{
    // Collects every mapping it is given, so that a second answer to the same request would show.
    class Request : public InputMappingRequestCallback
    {
    public:
        void OnMappingRequested(const InputMapping& mapping) override { mappings.push_back(mapping); }
        std::vector<InputMapping> mappings;
    } request;
    system.BeginMappingRequest(&request);
    SDL_SetModState(KMOD_LCTRL);
    // A modifier alone does not answer the request, as it may be the start of a combination. The A
    // that follows does, and takes the held Ctrl along.
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL));
    PressAndRelease(SDLK_a, SDL_SCANCODE_A);
    Pump();
    // Ended before the local request object goes out of scope.
    system.EndMappingRequest();
    ASSERT_EQ(1u, request.mappings.size());
    EXPECT_EQ(InputMapping(KeyboardKey::A, InputModifiers::Ctrl), request.mappings[0]);
    // While a request is open its keys go to the request and not to the listeners.
    EXPECT_TRUE(listener.keyEvents.empty());
}
}
