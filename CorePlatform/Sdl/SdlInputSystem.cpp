/*
 * Turns SDL's events for the main window into the engine's key, button, wheel, motion and
 * character events. HandleWindowMessage sorts them; key and button handlers first offer a press to
 * the listeners and then pass the change, with whether it was consumed, to the bound inputs.
 * keyHandled, previousMouseButtons and captureCount carry state from a press to its release, so
 * both have to come through here in order. Text arrives as SDL's own event, apart from the key
 * presses that caused it.
 */
#include "CorePlatform/Sdl/SdlInputSystem.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Input/CharacterEvent.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/KeyEvent.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"

#include <SDL.h>
#include <cmath>

namespace
{
// One notch of the wheel.
constexpr float kWheelDelta = 120.0f;

// Relies on the KeyboardKey values of a run being consecutive and in SDL's order: offset 2 from A
// has to be C.
KeyboardKey KeyFrom(KeyboardKey first, int32_t offset)
{
    return static_cast<KeyboardKey>(static_cast<int32_t>(first) + offset);
}

// Looks up the key by what the layout puts on it, so the key that types "a" is A wherever it sits.
// Invalid sends TranslateKey on to the position.
KeyboardKey TranslateKeycode(SDL_Keycode keycode)
{
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return KeyFrom(KeyboardKey::A, keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return KeyFrom(KeyboardKey::N0, keycode - SDLK_0);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return KeyFrom(KeyboardKey::F1, keycode - SDLK_F1);
    // Keypad 0 follows keypad 9 in SDL's numbering, so it is outside this run and has its own case
    // below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return KeyFrom(KeyboardKey::Num1, keycode - SDLK_KP_1);
    switch (keycode)
    {
    case SDLK_BACKSPACE:
        return KeyboardKey::Backspace;
    case SDLK_TAB:
        return KeyboardKey::Tab;
    case SDLK_RETURN:
    // The keypad's Enter and the main one become the same key; left and right Shift and Ctrl are
    // merged likewise.
    case SDLK_KP_ENTER:
        return KeyboardKey::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KeyboardKey::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return KeyboardKey::Ctrl;
    case SDLK_PAUSE:
        return KeyboardKey::Pause;
    case SDLK_ESCAPE:
        return KeyboardKey::Escape;
    case SDLK_SPACE:
        return KeyboardKey::Space;
    case SDLK_PAGEUP:
        return KeyboardKey::PageUp;
    case SDLK_PAGEDOWN:
        return KeyboardKey::PageDown;
    case SDLK_END:
        return KeyboardKey::End;
    case SDLK_HOME:
        return KeyboardKey::Home;
    case SDLK_LEFT:
        return KeyboardKey::Left;
    case SDLK_UP:
        return KeyboardKey::Up;
    case SDLK_RIGHT:
        return KeyboardKey::Right;
    case SDLK_DOWN:
        return KeyboardKey::Down;
    case SDLK_PRINTSCREEN:
        return KeyboardKey::PrintScreen;
    case SDLK_INSERT:
        return KeyboardKey::Insert;
    case SDLK_DELETE:
        return KeyboardKey::Delete;
    case SDLK_HELP:
        return KeyboardKey::Help;
    case SDLK_KP_0:
        return KeyboardKey::Num0;
    case SDLK_SCROLLLOCK:
        return KeyboardKey::ScrollLock;
    case SDLK_SEMICOLON:
        return KeyboardKey::SemiColon;
    case SDLK_EQUALS:
    case SDLK_PLUS:
        return KeyboardKey::Plus;
    case SDLK_COMMA:
        return KeyboardKey::Comma;
    case SDLK_MINUS:
        return KeyboardKey::Minus;
    case SDLK_PERIOD:
        return KeyboardKey::Period;
    case SDLK_SLASH:
        return KeyboardKey::ForwardSlash;
    case SDLK_BACKQUOTE:
        return KeyboardKey::Tilde;
    case SDLK_LEFTBRACKET:
        return KeyboardKey::OpenBracket;
    case SDLK_BACKSLASH:
        return KeyboardKey::BackSlash;
    case SDLK_RIGHTBRACKET:
        return KeyboardKey::CloseBracket;
    case SDLK_QUOTE:
        return KeyboardKey::Quote;
    default:
        return KeyboardKey::Invalid;
    }
}

// The character keys by their position on a US keyboard.
KeyboardKey TranslateScancode(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return KeyFrom(KeyboardKey::A, scancode - SDL_SCANCODE_A);
    // Scancodes run from 1 to 9 with 0 after 9, unlike the key codes, so this run starts at N1 and
    // 0 is handled apart.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return KeyFrom(KeyboardKey::N1, scancode - SDL_SCANCODE_1);
    switch (scancode)
    {
    case SDL_SCANCODE_0:
        return KeyboardKey::N0;
    case SDL_SCANCODE_SEMICOLON:
        return KeyboardKey::SemiColon;
    case SDL_SCANCODE_EQUALS:
        return KeyboardKey::Plus;
    case SDL_SCANCODE_COMMA:
        return KeyboardKey::Comma;
    case SDL_SCANCODE_MINUS:
        return KeyboardKey::Minus;
    case SDL_SCANCODE_PERIOD:
        return KeyboardKey::Period;
    case SDL_SCANCODE_SLASH:
        return KeyboardKey::ForwardSlash;
    case SDL_SCANCODE_GRAVE:
        return KeyboardKey::Tilde;
    case SDL_SCANCODE_LEFTBRACKET:
        return KeyboardKey::OpenBracket;
    case SDL_SCANCODE_BACKSLASH:
        return KeyboardKey::BackSlash;
    case SDL_SCANCODE_RIGHTBRACKET:
        return KeyboardKey::CloseBracket;
    case SDL_SCANCODE_APOSTROPHE:
        return KeyboardKey::Quote;
    default:
        return KeyboardKey::Invalid;
    }
}

// Pairs a button with its bit in the mask that OnMouseButtons compares.
struct ButtonFlag
{
    MouseButton button;
    uint32_t flag;
};

// In the order the buttons are compared.
constexpr ButtonFlag kButtonFlags[] = {
    {MouseButton::Left, SdlInputSystem::kLeftButtonFlag},     {MouseButton::Right, SdlInputSystem::kRightButtonFlag},
    {MouseButton::Middle, SdlInputSystem::kMiddleButtonFlag}, {MouseButton::Extra0, SdlInputSystem::kExtra0ButtonFlag},
    {MouseButton::Extra1, SdlInputSystem::kExtra1ButtonFlag},
};

// The flag of an SDL button number; 0 for buttons beyond the five.
uint32_t FlagOfSdlButton(uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return SdlInputSystem::kLeftButtonFlag;
    case SDL_BUTTON_RIGHT:
        return SdlInputSystem::kRightButtonFlag;
    case SDL_BUTTON_MIDDLE:
        return SdlInputSystem::kMiddleButtonFlag;
    case SDL_BUTTON_X1:
        return SdlInputSystem::kExtra0ButtonFlag;
    case SDL_BUTTON_X2:
        return SdlInputSystem::kExtra1ButtonFlag;
    default:
        return 0;
    }
}

InputMapping ButtonMapping(MouseButton button)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseButton;
    mapping.mouseButton = button;
    return mapping;
}

// Filled directly: an event is no binding, so PrintScreen, which cannot be bound, may be pressed.
InputMapping KeyMapping(KeyboardKey key)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::Keyboard;
    mapping.key = key;
    return mapping;
}
}

SdlInputSystem::SdlInputSystem(SdlMainWindow* mainWindow)
    : mainWindow(mainWindow)
{
    // Typed text arrives only while SDL's text input runs; the window receives it throughout.
    SDL_StartTextInput();
}

// The layout's character decides first, and the position only for characters with no key of their
// own. On a French keyboard the key at the US "1" types "&", which TranslateKeycode does not know,
// so its scancode makes it N1. Keys that type nothing carry the scancode mark and stay Invalid
// when they are not listed.
KeyboardKey SdlInputSystem::TranslateKey(const SDL_Keysym& keysym)
{
    const KeyboardKey key = TranslateKeycode(keysym.sym);
    if (key != KeyboardKey::Invalid)
        return key;
    // Key codes without the scancode mark are the characters the layout types.
    if ((keysym.sym & SDLK_SCANCODE_MASK) == 0 && keysym.sym != SDLK_UNKNOWN)
        return TranslateScancode(keysym.scancode);
    return KeyboardKey::Invalid;
}

// True means the event was taken here. Window events return false even after they have been acted
// on, so the caller can still treat them as its own.
bool SdlInputSystem::HandleWindowMessage(const NativeWindowEvent& windowEvent)
{
    const SDL_Event& event = windowEvent.sdl;
    ProfilerScope scope("SdlInputSystem");
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const bool isDown = event.type == SDL_KEYDOWN;
        // Alt+F4: the main window closes and nothing else happens.
        if (!isDown && event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT) != 0)
        {
            if (mainWindow != nullptr)
                mainWindow->Close();
            return true;
        }
        const KeyboardKey key = TranslateKey(event.key.keysym);
        // Keys without a KeyboardKey are taken but told to nobody. This also keeps Invalid from
        // being used as an index in OnKeyEvent.
        if (key == KeyboardKey::Invalid)
            return true;
        KeyEvent keyEvent;
        // The message fields hold SDL's values: the event type, the key code in wParam and the
        // scancode in lParam.
        keyEvent.message = event.type;
        keyEvent.wParam = static_cast<uint32_t>(event.key.keysym.sym);
        keyEvent.lParam = static_cast<uint32_t>(event.key.keysym.scancode);
        keyEvent.key = key;
        keyEvent.isDown = isDown;
        // Only the scancode's low four bits: 26 (0x1A) gives 10.
        keyEvent.lParamLowBits = keyEvent.lParam & 0xF;
        // event.key.repeat is not looked at, so the repeats of a held key go on as further
        // presses.
        OnKeyEvent(keyEvent);
        return true;
    }
    case SDL_TEXTINPUT:
        OnTextInput(event);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButtonEvent(event);
        return true;
    case SDL_MOUSEWHEEL:
        OnMouseWheel(event);
        return true;
    case SDL_MOUSEMOTION:
        OnMouseMotion(event);
        return true;
    case SDL_WINDOWEVENT:
        // Keys released while another application had the keyboard never reach this one.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseAllButtons();
        // Windows holding a press or a drag let go of it: its release goes to another application.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            OnInputFocusLost();
        // Entering and leaving set the state directly; motions in between refresh it in
        // OnMouseMotion.
        if (event.window.event == SDL_WINDOWEVENT_ENTER || event.window.event == SDL_WINDOWEVENT_LEAVE)
            SetCursorOverWindow(event.window.event == SDL_WINDOWEVENT_ENTER);
        return false;
    default:
        return false;
    }
}

// Remembers per key whether a press was consumed, so that its release can be passed on with the
// same answer.
void SdlInputSystem::OnKeyEvent(const KeyEvent& keyEvent)
{
    // The key's value is the index, so keyHandled needs an element for every key that TranslateKey
    // can return.
    const int32_t index = static_cast<int32_t>(keyEvent.key);
    bool handled = false;
    if (keyEvent.isDown)
    {
        handled = OnKeyPressed(keyEvent);
        // Only ever set here, not cleared: if the first press was consumed and a repeat is not,
        // the release still counts as consumed.
        if (handled)
            keyHandled[index] = true;
    }
    else
    {
        // Releases are not told to the listeners; a release whose press was consumed counts as consumed.
        handled = keyHandled[index];
        // Cleared so that the next press of this key starts afresh.
        keyHandled[index] = false;
    }
    // Called whether or not a listener consumed the event; the flag leaves the decision to the
    // bound inputs.
    UpdateButtonInputs(KeyMapping(keyEvent.key), keyEvent.isDown, handled);
}

// Takes the full set of held buttons and acts on the differences from the previous set. With Left
// held before and Left and Right now, only Right is treated as pressed.
void SdlInputSystem::OnMouseButtons(uint32_t flags)
{
    for (const ButtonFlag& buttonFlag : kButtonFlags)
    {
        const bool wasDown = (previousMouseButtons & buttonFlag.flag) != 0;
        const bool isDown = (flags & buttonFlag.flag) != 0;
        // An unchanged button must be skipped, or captureCount would no longer match the buttons
        // held.
        if (wasDown == isDown)
            continue;
        bool handled = false;
        if (isDown)
        {
            handled = OnMouseButtonPressed(buttonFlag.button);
            // Held buttons keep the mouse, so the release arrives even outside the window.
            if (captureCount == 0)
                SDL_CaptureMouse(SDL_TRUE);
            // Counts held buttons, so only the first press starts the capture: pressing Right
            // while Left is held takes it from 1 to 2 without another SDL call.
            ++captureCount;
        }
        else
        {
            handled = OnMouseButtonReleased(buttonFlag.button);
            --captureCount;
            // The capture ends with the last held button; releasing one of two keeps it.
            if (captureCount == 0)
                SDL_CaptureMouse(SDL_FALSE);
        }
        UpdateButtonInputs(ButtonMapping(buttonFlag.button), isDown, handled);
    }
    // Stored after the loop, since each button is compared with the old set.
    previousMouseButtons = flags;
}

// SDL tells of one button at a time, so the full set is rebuilt from the previous one with that
// button's bit added or removed.
void SdlInputSystem::OnMouseButtonEvent(const SDL_Event& event)
{
    // A button beyond the five has flag 0, which leaves the set unchanged, so OnMouseButtons finds
    // nothing to do.
    const uint32_t flag = FlagOfSdlButton(event.button.button);
    const uint32_t flags =
        event.type == SDL_MOUSEBUTTONDOWN ? previousMouseButtons | flag : previousMouseButtons & ~flag;
    OnMouseButtons(flags);
}

void SdlInputSystem::OnMouseWheel(const SDL_Event& event)
{
    // In 120 units a notch, as the wheel messages count; a wheel of finer steps gives fractions.
    float notchesMoved = event.wheel.preciseY;
    // When the fine value is zero, the whole notches are used instead.
    if (notchesMoved == 0.0f)
        notchesMoved = static_cast<float>(event.wheel.y);
    // SDL marks a wheel whose direction the system has turned round; negating gives the physical
    // direction again.
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        notchesMoved = -notchesMoved;
    // Rounded to whole units before dividing back: 0.26 notches are 31.2 units, kept as 31, and go
    // out as 31 / 120, about 0.258.
    const int32_t wheelUnits = static_cast<int32_t>(std::lround(notchesMoved * kWheelDelta));
    const float notches = static_cast<float>(wheelUnits) / kWheelDelta;
    // The bound inputs get the movement before the listeners do, and both get the same rounded
    // value.
    UpdateDeltaInputs(notches);
    OnMouseWheelMoved(notches);
}

void SdlInputSystem::OnMouseMotion(const SDL_Event& event)
{
    // A motion is reported over the window, or beyond it while a held button captures the mouse.
    SDL_Window* window = SDL_GetWindowFromID(event.motion.windowID);
    // With no window for the id, the over-window state stays as it was, but the motion is still
    // passed on.
    if (window != nullptr)
    {
        int32_t width = 0;
        int32_t height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // The far edges are outside: in a window 800 wide, x = 799 is over it and x = 800 is not.
        // Negative positions occur while the mouse is captured.
        SetCursorOverWindow(event.motion.x >= 0 && event.motion.y >= 0 && event.motion.x < width &&
                            event.motion.y < height);
    }
    // Listeners hear the relative movement first, then the axis inputs take the new position, and
    // only then is OnMouseMoved called.
    for (InputListener* listener : Listeners())
        listener->OnRawMouseMoved(event.motion.xrel, event.motion.yrel);
    const int32_t x = event.motion.x;
    const int32_t y = event.motion.y;
    UpdateAbsoluteInputs(MouseAxis::X, static_cast<float>(x));
    UpdateAbsoluteInputs(MouseAxis::Y, static_cast<float>(y));
    for (InputListener* listener : Listeners())
        listener->OnMouseMoved(x, y);
}

void SdlInputSystem::OnTextInput(const SDL_Event& event)
{
    // UTF-8 never needs more UTF-16 units than it has bytes, so an array of SDL's text size always
    // holds the whole text; the extra element leaves room for a terminator.
    char16_t units[SDL_TEXTINPUTEVENT_TEXT_SIZE + 1] = {};
    // A result of 0 means nothing was converted, and the event is dropped.
    if (ConvertUtf8ToUtf16(units, SDL_TEXTINPUTEVENT_TEXT_SIZE + 1, event.text.text) == 0)
        return;
    for (const char16_t* unit = units; *unit != u'\0'; ++unit)
    {
        // Control characters (Ctrl+A gives one) are no text.
        if (*unit < 0x20)
            continue;
        // One event is sent per UTF-16 unit, so a character outside the basic plane arrives as
        // two, high surrogate first.
        CharacterEvent characterEvent;
        characterEvent.message = event.type;
        characterEvent.wParam = *unit;
        characterEvent.character = *unit;
        OnCharacterTyped(characterEvent);
    }
}

// This and the two below ask for the modifier state at the time of the call, not the one stored in
// an event; the left and right keys both count.
bool SdlInputSystem::IsAltDown() const
{
    return (SDL_GetModState() & KMOD_ALT) != 0;
}
bool SdlInputSystem::IsCtrlDown() const
{
    return (SDL_GetModState() & KMOD_CTRL) != 0;
}
bool SdlInputSystem::IsShiftDown() const
{
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

void SdlInputSystem::GetModifiers(InputModifiers& modifiers) const
{
    // InputModifiers takes them in the order Alt, Ctrl, Shift; all three are replaced, whatever
    // the caller passed in.
    modifiers = InputModifiers(IsAltDown(), IsCtrlDown(), IsShiftDown());
}
