// The settings group "Render-Device": how the main window and its device are
// set up. The values take effect only through RenderDevice::ApplySettings.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>

class RenderDeviceSettings
{
public:
    static constexpr int32_t kSettingCount = 7;

    // Each setting gets callback (the device) as its change callback.
    explicit RenderDeviceSettings(SettingChangedCallback* callback);
    // The settings must be unregistered by now (each setting asserts it).
    ~RenderDeviceSettings() = default;
    RenderDeviceSettings(const RenderDeviceSettings&) = delete;
    RenderDeviceSettings& operator=(const RenderDeviceSettings&) = delete;

    // Adds the settings, in table order, to g_settingSystem; unregistering takes them out again.
    void RegisterSettings();
    void UnregisterSettings();
    // The options screen's three: each setting whose value changes notifies.
    void ResetToDefaults();
    void RevertToSaved();
    void MarkSaved();

    SettingBase* GetSetting(int32_t i) const { return settings[i]; }

    Setting<int32_t> windowType;
    Setting<Point> windowTopLeft;
    Setting<Size> windowSize;
    Setting<bool> shouldFitWindowIntoDesktop;
    Setting<Size> exclusiveFullScreenSize;
    Setting<bool> clipCursorWhenWindowed;
    Setting<bool> clipCursorWhenFullScreen;

private:
    SettingChangedCallback* callback;
    SettingBase* settings[kSettingCount];
};
