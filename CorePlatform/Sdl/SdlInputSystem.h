// The input system over SDL's keyboard and mouse events (stands in for
// WinInputSystem, the raw input of the Windows layer). The main window hands it
// each event it does not pass to the render device; it turns them into key,
// character, mouse-button, wheel and motion events of the input system, keeps
// the mouse captured while a button is held, answers the held modifiers from
// SDL's keyboard state and closes the window on Alt+F4.
//
// Keys are translated by the key code of the user's layout, so letters and
// punctuation follow the layout; a character key that the table does not name
// (a digit on a layout whose number row types other characters, a letter of
// another alphabet) counts as the key at its position on a US keyboard. Alt is
// no key, only a modifier. Relative motion feeds OnRawMouseMoved, the cursor
// position the Absolute inputs and OnMouseMoved; the wheel counts 120 units a
// notch; typed text arrives as UTF-16 code units without control characters.
#pragma once

#include "Core/Input/InputSystem.h"
#include "Core/Input/KeyboardKey.h"
#include "Core/Type/FixedArray.h"
#include "CorePlatform/Sdl/NativeWindowEvent.h"

#include <cstdint>

struct SDL_Keysym;
struct SDL_Window;
class SdlMainWindow;
struct KeyEvent;

class SdlInputSystem final : public InputSystem
{
public:
    // The flag of each button in the button states, as the mouse-button messages carry them.
    static constexpr uint32_t kLeftButtonFlag = 0x01;
    static constexpr uint32_t kRightButtonFlag = 0x02;
    static constexpr uint32_t kMiddleButtonFlag = 0x10;
    static constexpr uint32_t kExtra0ButtonFlag = 0x20;
    static constexpr uint32_t kExtra1ButtonFlag = 0x40;

    // The main window is closed on Alt+F4; null when there is none.
    explicit SdlInputSystem(SdlMainWindow* mainWindow);
    ~SdlInputSystem() override = default;

    void Setup() override {}
    void Teardown() override {}
    bool HandleWindowMessage(const NativeWindowEvent& windowEvent) override;
    void GetModifiers(InputModifiers& modifiers) const override;
    bool IsAltDown() const override;
    bool IsCtrlDown() const override;
    bool IsShiftDown() const override;

    // The key of an SDL key event; Invalid for keys without a name (Alt, Caps Lock,
    // the numeric pad's operators, F13 and above, the system and menu keys).
    static KeyboardKey TranslateKey(const SDL_Keysym& keysym);

    void OnKeyEvent(const KeyEvent& keyEvent);
    // flags: every button held now, as kLeftButtonFlag and its kin.
    void OnMouseButtons(uint32_t flags);

    uint32_t PreviousMouseButtons() const { return previousMouseButtons; }
    int32_t CaptureCount() const { return captureCount; }

private:
    void OnMouseButtonEvent(const SDL_Event& event);
    void OnMouseWheel(const SDL_Event& event);
    void OnMouseMotion(const SDL_Event& event);
    void OnTextInput(const SDL_Event& event);

    SdlMainWindow* mainWindow;
    uint32_t previousMouseButtons = 0;
    int32_t captureCount = 0;
    // True while a key whose press a listener consumed is held.
    FixedArray<bool, kKeyboardKeyCount> keyHandled;
};
