// Keeps the system keys from disturbing play while the program is the active
// application (stands in for WinSpecialKeys, the low-level keyboard hook).
//
// "shouldDisableWindowsKey": while the program is active, the keyboard is
// grabbed (SDL's keyboard grab), so the system key reaches the game instead of
// the desktop. The grab stands for the keyboard hook: installed on activation,
// removed on deactivation and at destruction; while installed it follows the
// setting at once, as the hook read the setting for each key.
// "shouldDisableHandicapKeys": the shortcuts that switch on sticky, toggle and
// filter keys belong to the desktop on Linux, out of SDL's reach: there is
// nothing to switch off. The setting is kept, so the group keeps its form.
//
// Both settings live in "User-Input". Main thread only.
#pragma once

#include "Core/Utility/Setting.h"

struct SDL_Window;

class SdlSpecialKeys final : public SettingChangedCallback
{
public:
    explicit SdlSpecialKeys(SDL_Window* window);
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

    Setting<bool>& ShouldDisableHandicapKeys() { return shouldDisableHandicapKeys; }
    Setting<bool>& ShouldDisableWindowsKey() { return shouldDisableWindowsKey; }

    void OnSettingChanged(SettingBase& setting) override;

private:
    void InstallKeyHook();
    void RemoveKeyHook();
    void SetKeyboardGrab(bool isGrabbed);

    SDL_Window* window;
    Setting<bool> shouldDisableHandicapKeys;
    Setting<bool> shouldDisableWindowsKey;
    bool isKeyHookInstalled = false;
    bool isKeyboardGrabRequested = false;
};

extern SdlSpecialKeys* g_specialKeys;
