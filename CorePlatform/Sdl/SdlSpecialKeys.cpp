#include "CorePlatform/Sdl/SdlSpecialKeys.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

#include <SDL.h>

SdlSpecialKeys* g_specialKeys = nullptr;

namespace
{
const char* const kUserInputGroup = "User-Input";
}

SdlSpecialKeys::SdlSpecialKeys(SDL_Window* window)
    : window(window)
    , shouldDisableHandicapKeys("shouldDisableHandicapKeys", kUserInputGroup, true)
    , shouldDisableWindowsKey("shouldDisableWindowsKey", kUserInputGroup, false)
{
    shouldDisableWindowsKey.AddChangedCallback(this);
}

SdlSpecialKeys::~SdlSpecialKeys()
{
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
        if (shouldDisableWindowsKey.GetValue())
            InstallKeyHook();
    }
    else
    {
        RemoveKeyHook();
    }
    return false;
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
    isKeyboardGrabRequested = isGrabbed;
    if (window != nullptr)
        SDL_SetWindowKeyboardGrab(window, isGrabbed ? SDL_TRUE : SDL_FALSE);
}
