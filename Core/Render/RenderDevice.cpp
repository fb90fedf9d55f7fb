/*
 * Carries the render settings to the device and back. ApplySettings copies the settings into a
 * request and corrects its window size; ApplyOptions hands the request to the platform's
 * ApplyUserSettings and, only on success, updates the options, then the settings, then tells the
 * callbacks. RememberWindowPlacement and ToggleCursorClipping write settings directly, without
 * applying a new configuration.
 */
#include "Core/Render/RenderDevice.h"

#include "Core/Render/RenderDeviceOptionsChangedCallback.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Utility/Output.h"

#include <algorithm>

RenderDevice* g_renderDevice = nullptr;

namespace
{
// An equal value is neither stored nor announced. After ApplySettings the request mostly matches
// the settings already, so typically only a corrected window size is written back.
template <typename T>
void StoreIfDifferent(Setting<T>& setting, const T& value)
{
    if (setting.GetValue() == value)
        return;
    setting.SetValue(value);
    setting.NotifyChanged(false);
}

// Normal, Child and the initial -1 all count as windowed.
bool IsFullScreen(int32_t windowType)
{
    return windowType == static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen) ||
           windowType == static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen);
}
}

// The settings object only keeps this pointer while the device is still under construction;
// RegisterSettings is what attaches it to the settings.
RenderDevice::RenderDevice()
    : settings(this)
{
}

RenderDevice::~RenderDevice() = default;

// Applying from here would re-enter ApplyOptions, which itself announces changed settings while it
// writes them back.
void RenderDevice::OnSettingChanged(SettingBase&)
{
}

bool RenderDevice::ApplySettings()
{
    RenderDeviceOptions request;
    request.windowType = settings.windowType.GetValue();
    request.windowTopLeft = settings.windowTopLeft.GetValue();
    request.windowSize = settings.windowSize.GetValue();
    request.shouldFitWindowIntoDesktop = settings.shouldFitWindowIntoDesktop.GetValue();
    request.exclusiveFullScreenSize = settings.exclusiveFullScreenSize.GetValue();
    request.clipCursorWhenWindowed = settings.clipCursorWhenWindowed.GetValue();
    request.clipCursorWhenFullScreen = settings.clipCursorWhenFullScreen.GetValue();
    // Only the request is corrected here. A width setting of 0 becomes 100 in the setting too, but
    // not until ApplyOptions has succeeded.
    if (request.windowSize.width <= 0)
    {
        OUTPUT_PRINT("WARNING *** Invalid RenderDevice WindowSize.width detected. Forcing to reasonable value.");
        request.windowSize.width = 100;
    }
    if (request.windowSize.height <= 0)
    {
        OUTPUT_PRINT("WARNING *** Invalid RenderDevice WindowSize.height detected. Forcing to reasonable value.");
        request.windowSize.height = 100;
    }
    return ApplyOptions(request);
}

bool RenderDevice::ApplyOptions(const RenderDeviceOptions& request)
{
    if (!ApplyUserSettings(request))
        return false;
    // Stored before any notification goes out, so a callback that reads GetOptions sees the new
    // configuration.
    options = request;
    StoreIfDifferent(settings.windowType, request.windowType);
    StoreIfDifferent(settings.windowTopLeft, request.windowTopLeft);
    StoreIfDifferent(settings.windowSize, request.windowSize);
    StoreIfDifferent(settings.shouldFitWindowIntoDesktop, request.shouldFitWindowIntoDesktop);
    StoreIfDifferent(settings.exclusiveFullScreenSize, request.exclusiveFullScreenSize);
    StoreIfDifferent(settings.clipCursorWhenWindowed, request.clipCursorWhenWindowed);
    StoreIfDifferent(settings.clipCursorWhenFullScreen, request.clipCursorWhenFullScreen);
    // A callback may add another while being told: walk by index over the list as it grows.
    for (size_t i = 0; i < renderDeviceOptionsSuccessfullyChangedCallbacks.size(); ++i)
        renderDeviceOptionsSuccessfullyChangedCallbacks[i]->OnRenderDeviceOptionsChanged();
    return true;
}

void RenderDevice::AddOptionsChangedCallback(RenderDeviceOptionsChangedCallback* callback)
{
    auto& callbacks = renderDeviceOptionsSuccessfullyChangedCallbacks;
    // Refusing duplicates keeps each callback to one call per change. The list does not own the
    // pointers, so a callback must be removed before it is destroyed.
    if (!ASSERT_AS(callback != nullptr && std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end(),
                   "callback != NULL && !renderDeviceOptionsSuccessfullyChangedCallbacks.Contains(callback)"))
        return;
    callbacks.push_back(callback);
}

void RenderDevice::RemoveOptionsChangedCallback(RenderDeviceOptionsChangedCallback* callback)
{
    auto& callbacks = renderDeviceOptionsSuccessfullyChangedCallbacks;
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (!ASSERT_AS(found != callbacks.end(), "renderDeviceOptionsSuccessfullyChangedCallbacks.Contains(callback)"))
        return;
    callbacks.erase(found);
}

void RenderDevice::RememberWindowPlacement()
{
    // In the other window types the window's rectangle is not the user's windowed placement, and
    // storing it would overwrite the remembered one.
    if (settings.windowType.GetValue() != static_cast<int32_t>(RenderDeviceWindowType::Normal))
        return;
    Point topLeft;
    Size size;
    // A maximised window keeps the placement stored earlier.
    if (!GetWindowedPlacement(topLeft, size))
        return;
    StoreIfDifferent(settings.windowTopLeft, topLeft);
    StoreIfDifferent(settings.windowSize, size);
}

void RenderDevice::ToggleCursorClipping()
{
    ToggleCursorClip();
    // Chosen by the applied options, not by the window type setting, which may hold a value that
    // has not been applied yet.
    Setting<bool>& setting =
        IsFullScreen(options.windowType) ? settings.clipCursorWhenFullScreen : settings.clipCursorWhenWindowed;
    setting.SetValue(!setting.GetValue());
    setting.NotifyChanged(false);
}
