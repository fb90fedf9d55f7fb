// The render device as the rest of the program holds it: one singleton,
// g_renderDevice, null while there is none. It owns the "Render-Device"
// settings, turns them into a device request, remembers the window's
// placement and tells interested systems when a new configuration took
// effect. Everything that touches the graphics library is its platform
// implementation's; the main window offers it each window event first and asks
// it for a frame whenever the loop is idle.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/RenderDeviceOptions.h"
#include "Core/Render/RenderDeviceSettings.h"
#include "Core/Utility/Setting.h"

#include <cstdint>
#include <vector>

class RenderDeviceOptionsChangedCallback;
struct Viewport;
struct Color;
struct NativeWindow;
struct NativeWindowEvent;

class RenderDevice : public SettingChangedCallback
{
public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Changed values take effect only through ApplySettings.
    void OnSettingChanged(SettingBase& setting) override;

    // The "Frame Rate" counter joins and leaves the counters registry.
    virtual void RegisterCounters() = 0;
    virtual void UnregisterCounters() = 0;
    virtual float GetFrameRate() const = 0;
    virtual int32_t GetFrameCount() const = 0;

    // The main window, set once.
    virtual void SetWindowHandle(const NativeWindow& window) = 0;
    virtual bool HasWindowHandle() const = 0;
    // One event of the main window; true when the device consumed it.
    virtual bool HandleWindowMessage(const NativeWindowEvent& event) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetMinimized(bool isMinimized) = 0;

    // Draws and presents one frame when the device is usable; the frame loop passes false.
    virtual void Render(bool isScreenShot) = 0;

    // The frame's drawing, between the render callback's start and the present.
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    // Colour, depth 1 and stencil 0.
    virtual void ClearScene(const Color& color) = 0;
    virtual void ClearDepth() = 0;
    virtual void GetBackBufferSize(int32_t& width, int32_t& height) const = 0;
    // The rectangle the scene draws into; zero without a device.
    virtual void GetViewport(Viewport& viewport) const = 0;
    // Clamped to the back buffer: never empty and never outside it; the depth range as given.
    virtual void SetViewport(const Viewport& viewport) = 0;
    // The render states every frame starts from.
    virtual void SetRenderStatesToDefaults() = 0;
    // Draws one more frame and saves it as a 24-bit BMP file; false when there was nothing to read.
    virtual bool SaveScreenShot(const char* fileName) = 0;
    // Draws the frame tilesPerSide x tilesPerSide times, one tile each, and saves the tiles joined
    // as one BMP file. Refused (false) in a window, for fewer than one tile or for a bitmap too
    // large for the file format.
    virtual bool SaveTiledScreenShot(const char* fileName, int32_t tilesPerSide) = 0;

    // While suspended no frame is drawn and the back buffer keeps its size.
    virtual void Suspend() = 0;
    // Also resizes the back buffer to the window.
    virtual void Resume() = 0;

    // The machine's system, display, sound and input details as a text report; false when the
    // file could not be written.
    virtual bool WriteDxDiagReport(const char* fileName) = 0;

    virtual bool IsCursorClipEnabled() const = 0;
    // Every display-mode size of the first display that is at least minimumSize, added to list
    // unless it is there already.
    virtual void GetDisplayModeSizes(const Size& minimumSize, std::vector<Size>& list) const = 0;
    // Sets the device up as the request says; false when no device could be made.
    virtual bool ApplyUserSettings(const RenderDeviceOptions& request) = 0;
    // False while the window is maximised; else the restored window's top-left corner and the
    // back buffer's size.
    virtual bool GetWindowedPlacement(Point& topLeft, Size& size) const = 0;
    virtual void ToggleCursorClip() = 0;

    // Applies the seven settings, a window size below 1 replaced by 100 with a warning.
    bool ApplySettings();
    // On success the request becomes the current options, the settings take the values that
    // differ, and every options-changed callback is told in registration order.
    bool ApplyOptions(const RenderDeviceOptions& request);
    void AddOptionsChangedCallback(RenderDeviceOptionsChangedCallback* callback);
    // One that was not added is reported and nothing changes.
    void RemoveOptionsChangedCallback(RenderDeviceOptionsChangedCallback* callback);
    // Stores the restored window's place and size when the "WindowType" setting is Normal.
    void RememberWindowPlacement();
    // Flips the clip and the setting of the applied window type.
    void ToggleCursorClipping();

    RenderDeviceSettings& GetSettings() { return settings; }
    // The last request that was applied successfully.
    const RenderDeviceOptions& GetOptions() const { return options; }

private:
    RenderDeviceSettings settings;
    RenderDeviceOptions options;
    std::vector<RenderDeviceOptionsChangedCallback*> renderDeviceOptionsSuccessfullyChangedCallbacks;
};

extern RenderDevice* g_renderDevice;
