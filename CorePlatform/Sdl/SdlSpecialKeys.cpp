/*
 * Turns activation changes of the main window into two measures: a keyboard grab on the SDL
 * window, and AccessX shortcuts switched off through a guard object. OnActivateApp reads both
 * settings when focus arrives and undoes both measures when it goes; the destructor undoes them as
 * well. In between, OnSettingChanged adjusts only the grab, and only while isKeyHookInstalled is
 * set.
 */
#include "CorePlatform/Sdl/SdlSpecialKeys.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/X11/XkbAccessXControls.h"

#include <SDL.h>
#include <cstring>

SdlSpecialKeys* g_specialKeys = nullptr;

namespace
{
const char* const kUserInputGroup = "User-Input";

std::unique_ptr<AccessXControls> OpenAccessXControls()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is initialised, and strcmp must not be handed that.
    if (driver == nullptr || std::strcmp(driver, "x11") != 0)
        return nullptr;
    return XkbAccessXControls::Open();
}
}

SdlSpecialKeys::SdlSpecialKeys(SDL_Window* window)
    : SdlSpecialKeys(window, OpenAccessXControls())
{
}

SdlSpecialKeys::SdlSpecialKeys(SDL_Window* window, std::unique_ptr<AccessXControls> accessXControls)
    : window(window)
    , shouldDisableHandicapKeys("shouldDisableHandicapKeys", kUserInputGroup, true)
    , shouldDisableWindowsKey("shouldDisableWindowsKey", kUserInputGroup, false)
    , accessXShortcuts(std::move(accessXControls))
{
    // Registers this object's own address, so the destructor has to take it off again.
    shouldDisableWindowsKey.AddChangedCallback(this);
}

SdlSpecialKeys::~SdlSpecialKeys()
{
    accessXShortcuts.Restore();
    // Calls SDL on the window if the hook is still installed, so the window must outlive this
    // object.
    RemoveKeyHook();
    ASSERT(!isKeyHookInstalled);
    shouldDisableWindowsKey.RemoveChangedCallback(this);
}

void SdlSpecialKeys::RegisterSettings()
{
    if (g_settingSystem == nullptr)
        return;
    g_settingSystem->AddSetting(&shouldDisableHandicapKeys);
    g_settingSystem->AddSetting(&shouldDisableWindowsKey);
}

void SdlSpecialKeys::UnregisterSettings()
{
    if (g_settingSystem == nullptr)
        return;
    g_settingSystem->RemoveSetting(&shouldDisableHandicapKeys);
    g_settingSystem->RemoveSetting(&shouldDisableWindowsKey);
}

bool SdlSpecialKeys::OnActivateApp(bool isActive)
{
    if (isActive)
    {
        if (shouldDisableHandicapKeys.GetValue())
            DisableHandicapKeys();
        if (shouldDisableWindowsKey.GetValue())
            InstallKeyHook();
    }
    else
    {
        // Neither setting is asked here: one switched off while the program was active must still
        // have its measure undone. Both calls do nothing when there is nothing to undo.
        accessXShortcuts.Restore();
        RemoveKeyHook();
    }
    return false;
}

void SdlSpecialKeys::DisableHandicapKeys()
{
    if (!accessXShortcuts.HasControls())
    {
        if (!isMissingAccessXReported)
        {
            const char* driver = SDL_GetCurrentVideoDriver();
            OUTPUT_PRINT("shouldDisableHandicapKeys has no effect: the %s video driver offers no X keyboard extension",
                         driver != nullptr ? driver : "(no)");
            isMissingAccessXReported = true;
        }
        return;
    }
    accessXShortcuts.Disable();
}

void SdlSpecialKeys::OnSettingChanged(SettingBase& setting)
{
    // Installed, the hook lets the system key through as soon as the setting is off.
    if (&setting == &shouldDisableWindowsKey && isKeyHookInstalled)
        SetKeyboardGrab(shouldDisableWindowsKey.GetValue());
}

void SdlSpecialKeys::InstallKeyHook()
{
    if (isKeyHookInstalled)
        return;
    isKeyHookInstalled = true;
    SetKeyboardGrab(shouldDisableWindowsKey.GetValue());
}

void SdlSpecialKeys::RemoveKeyHook()
{
    if (!isKeyHookInstalled)
        return;
    SetKeyboardGrab(false);
    isKeyHookInstalled = false;
}

void SdlSpecialKeys::SetKeyboardGrab(bool isGrabbed)
{
    // Noted even without a window and whatever SDL makes of the call: it tells what was asked for,
    // not what holds.
    isKeyboardGrabRequested = isGrabbed;
    if (window != nullptr)
        SDL_SetWindowKeyboardGrab(window, isGrabbed ? SDL_TRUE : SDL_FALSE);
}
