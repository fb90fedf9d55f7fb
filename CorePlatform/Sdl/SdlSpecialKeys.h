// Keeps the system keys from disturbing play while the program is the active
// application (stands in for WinSpecialKeys, the low-level keyboard hook).
//
// "shouldDisableWindowsKey": while the program is active, the keyboard is
// grabbed (SDL's keyboard grab), so the system key reaches the game instead of
// the desktop. The grab stands for the keyboard hook: installed on activation,
// removed on deactivation and at destruction; while installed it follows the
// setting at once, as the hook read the setting for each key.
// "shouldDisableHandicapKeys": on activation the keyboard shortcuts that switch
// on sticky and slow keys (the X keyboard extension's AccessX controls) are
// switched off, unless the user has the feature on; deactivation and
// destruction switch them on again. Only SDL's x11 video driver reaches them:
// elsewhere (Wayland, the dummy driver) the setting does nothing, which the log
// says once.
//
// Both settings live in "User-Input". Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "CorePlatform/X11/AccessXShortcutGuard.h"

#include <memory>

struct SDL_Window;

class SdlSpecialKeys final : public SettingChangedCallback
{
public:
    // The AccessX controls of the X server when SDL's video driver is x11.
    explicit SdlSpecialKeys(SDL_Window* window);
    // accessXControls: null where there are none to switch.
    SdlSpecialKeys(SDL_Window* window, std::unique_ptr<AccessXControls> accessXControls);
    // The settings must have left their group by now.
    ~SdlSpecialKeys();
    SdlSpecialKeys(const SdlSpecialKeys&) = delete;
    SdlSpecialKeys& operator=(const SdlSpecialKeys&) = delete;

    void RegisterSettings();
    void UnregisterSettings();

    // Every activation change of the main window; never handles it (false).
    bool OnActivateApp(bool isActive);

    bool IsKeyHookInstalled() const { return isKeyHookInstalled; }
    // Whether the keyboard grab is asked for right now.
    bool IsKeyboardGrabRequested() const { return isKeyboardGrabRequested; }
    // The AccessX controls switched off now.
    uint32_t DisabledAccessXControls() const { return accessXShortcuts.DisabledControls(); }

    Setting<bool>& ShouldDisableHandicapKeys() { return shouldDisableHandicapKeys; }
    Setting<bool>& ShouldDisableWindowsKey() { return shouldDisableWindowsKey; }

    void OnSettingChanged(SettingBase& setting) override;

private:
    void InstallKeyHook();
    void RemoveKeyHook();
    void SetKeyboardGrab(bool isGrabbed);
    void DisableHandicapKeys();

    SDL_Window* window;
    Setting<bool> shouldDisableHandicapKeys;
    Setting<bool> shouldDisableWindowsKey;
    bool isKeyHookInstalled = false;
    bool isKeyboardGrabRequested = false;
    AccessXShortcutGuard accessXShortcuts;
    bool isMissingAccessXReported = false;
};

extern SdlSpecialKeys* g_specialKeys;
