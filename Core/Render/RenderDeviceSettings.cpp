/*
 * Gives the render-device settings their names and defaults and keeps a table of pointers to them,
 * which every group operation walks. A setting missing from the table would be neither registered,
 * reset, reverted nor marked saved. RegisterSettings and UnregisterSettings form a pair and both
 * need g_settingSystem to exist.
 */
#include "Core/Render/RenderDeviceSettings.h"

#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

namespace
{
constexpr const char* kGroupName = "Render-Device";
}

// The table points at this object's own members, so a copied table would still refer to the source
// object. Its entries must number kSettingCount: with fewer, the rest would be null and the loops
// would dereference them.
RenderDeviceSettings::RenderDeviceSettings(SettingChangedCallback* callback_)
    : windowType("WindowType", kGroupName, static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen))
    , windowTopLeft("WindowTopLeft", kGroupName, Point(0, 0))
    , windowSize("WindowSize", kGroupName, Size(1280, 800))
    , shouldFitWindowIntoDesktop("ShouldFitWindowIntoDesktop", kGroupName, true)
    , exclusiveFullScreenSize("ExclusiveFullScreenSize", kGroupName, Size(1024, 768))
    , clipCursorWhenWindowed("ClipCursorWhenWindowed", kGroupName, false)
    , clipCursorWhenFullScreen("ClipCursorWhenFullScreen", kGroupName, true)
    , callback(callback_)
    , settings{&windowType,
               &windowTopLeft,
               &windowSize,
               &shouldFitWindowIntoDesktop,
               &exclusiveFullScreenSize,
               &clipCursorWhenWindowed,
               &clipCursorWhenFullScreen}
{
}

void RenderDeviceSettings::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
    {
        g_settingSystem->AddSetting(setting);
        // A null callback is allowed; the settings are then registered without a listener.
        if (callback != nullptr)
            setting->AddChangedCallback(callback);
    }
}

void RenderDeviceSettings::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
    {
        // Undoes RegisterSettings in reverse: the callback comes off before the setting leaves the
        // system.
        if (callback != nullptr)
            setting->RemoveChangedCallback(callback);
        g_settingSystem->RemoveSetting(setting);
    }
}

void RenderDeviceSettings::ResetToDefaults()
{
    for (SettingBase* setting : settings)
        setting->ResetToDefault();
}

void RenderDeviceSettings::RevertToSaved()
{
    for (SettingBase* setting : settings)
        setting->RevertToSaved();
}

void RenderDeviceSettings::MarkSaved()
{
    for (SettingBase* setting : settings)
        setting->MarkSaved();
}
