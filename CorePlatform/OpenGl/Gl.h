// The owner of the main window's OpenGL device (stands in for D3D9; the
// Direct3D object is SDL's video subsystem, the device an OpenGL 3.3 core
// context on the main window). It holds the display enumeration, the chosen
// device settings and the device-change callbacks; it creates, resets and
// recreates the device, follows the main window's events, and draws and
// presents each frame.
//
// The back buffer is a framebuffer object of the device's own at the chosen
// size and formats: frames draw into it and presenting blits it, scaled, to the
// window, so its size is the one chosen whatever the window system does.
// OpenGL loses no device; the lost state is kept for a present that fails and
// for a context reset, and left by the reset of the back buffer (or, after a
// real context reset, a new context). Main thread only.
#pragma once

#include "Core/Debug/RateCounter.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Viewport.h"
#include "Core/Type/FixedVector.h"
#include "CorePlatform/OpenGl/GlAdapterInfo.h"
#include "CorePlatform/OpenGl/GlDeviceSettings.h"
#include "CorePlatform/OpenGl/GlUserSettings.h"

#include <cstdint>
#include <vector>

class GlDeviceChangeCallback;
class GlRenderCallback;
struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

class Gl
{
public:
    static constexpr int32_t kMaxDeviceChangeCallbacks = 20;
    static constexpr int32_t kMinimumWindowWidth = 640;
    static constexpr int32_t kMinimumWindowHeight = 480;

    // Enumerates the displays on a hidden probing window of its own.
    explicit Gl(GlRenderCallback* renderCallback);
    // Every device-change callback must have removed itself by now.
    ~Gl();
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;

    void SetWindow(SDL_Window* window);
    SDL_Window* GetWindow() const { return window; }

    // Chooses the settings for the request and changes the device to them; false when there is
    // no combination or no device could be made.
    bool ApplyUserSettings(const GlUserSettings& user);
    // One frame: drawn through the render callback and presented, unless the device waits.
    void AttemptRender(const Point& tileIndex, const Point& tileCount, bool isScreenShot, bool isTiledScreenShot);
    // A window event of the main window; true when it was consumed.
    bool HandleWindowMessage(const SDL_Event& event);

    // At most kMaxDeviceChangeCallbacks, told in registration order.
    void AddDeviceChangeCallback(GlDeviceChangeCallback* callback);
    void RemoveDeviceChangeCallback(GlDeviceChangeCallback* callback);

    // The context; null while there is no device.
    void* Device() const { return context; }
    bool IsLost() const { return isLost; }
    bool IsMinimized() const { return isMinimized; }
    void SetActive(bool isActive);
    void SetMinimized(bool isMinimized);
    void Suspend() { isSuspended = true; }
    void Resume();
    bool IsCursorClipEnabled() const { return clipCursor; }
    void ToggleCursorClip();

    // Whether the window shows the cursor's own images; without it the calls below do nothing and
    // the system's cursor stays as it is.
    void SetUseDeviceCursor(bool use) { useDeviceCursor = use; }
    bool IsUsingDeviceCursor() const { return useDeviceCursor; }
    void ShowCursor(bool show);
    bool IsCursorShown() const { return cursorShown; }
    // The image the cursor shows from now on (the hot spot is the image's own).
    void SetCursorProperties(SDL_Cursor* cursor);

    void RegisterCounters();
    void UnregisterCounters();
    float GetFrameRate() const { return frameRateCounter.GetValue(); }
    int32_t GetFrameCount() const { return frameCount; }

    const std::vector<GlAdapterInfo>& GetAdapters() const { return adapters; }
    const GlDeviceSettings& GetDeviceSettings() const { return deviceSettings; }
    // The back buffer's size as made at the last creation or reset; 0 x 0 without a device.
    Size GetBackBufferSize() const { return backBufferSize; }
    // The size of the display mode of the current adapter.
    Size GetAdapterDisplaySize() const;
    // False while maximised; else the restored window's top-left corner and the back buffer's size.
    bool GetWindowedPlacement(Point& topLeft, Size& size) const;

    // Frames draw into the back buffer between these.
    bool BeginScene();
    void EndScene();
    // Both fill the viewport only, as the program's clears always have.
    void ClearScene(uint32_t argb);
    void ClearDepth();
    // Depth to 1 and stencil to 0, the colour left as it is.
    void ClearDepthStencil();
    // In pixels from the back buffer's top left; zero without a device.
    const Viewport& GetViewport() const { return viewport; }
    // Taken as given: the render device keeps it inside the back buffer.
    void SetViewport(const Viewport& newViewport);
    // Clears the buffers (GL_COLOR_BUFFER_BIT ...) of the bound framebuffer within the rectangle
    // (OpenGL's pixels, rows from the bottom) with the clear values set, whatever the write masks
    // and scissor a draw left, which stay as they were.
    static void ClearRectangle(uint32_t buffers, int32_t x, int32_t bottom, int32_t width, int32_t height);
    // The framebuffer object frames draw into; 0 without a device.
    uint32_t GetBackBufferFramebuffer() const { return context != nullptr ? framebuffer : 0; }
    // The renderbuffer the back buffer's colour is drawn into, for framebuffers of other depth and
    // stencil over the same picture; 0 without a device.
    uint32_t GetBackBufferColorRenderbuffer() const { return context != nullptr ? colorRenderbuffer : 0; }
    // The back buffer's pixels as 8-bit red, green, blue, alpha, top row first; false without a device.
    bool ReadBackBuffer(std::vector<uint8_t>& pixels, Size& size);

    // The next present fails as a present whose blit left an error would.
    void ForcePresentFailure() { isPresentFailureForced = true; }

private:
    struct InternalState
    {
        bool areDeviceObjectsCreated = false;
        bool areDeviceObjectsReset = false;
    };

    bool ChangeDevice(const GlDeviceSettings& newSettings);
    void LogChange(const GlDeviceSettings& settings) const;
    void AdjustWindowStyle(const GlDeviceSettings& old);
    bool PlaceWindow();
    bool Create3DEnvironment();
    void Cleanup3DEnvironment();
    bool Reset3DEnvironment();
    bool MakeBackBuffer();
    void FreeBackBuffer();
    bool Present();
    // Clears the buffers within the viewport.
    void ClearViewport(uint32_t buffers);
    // Whether the context itself went away (a reset of the graphics driver).
    bool HasContextBeenReset() const;
    void CreateDeviceObjects();
    void DestroyDeviceObjects();
    void ResetDeviceObjects();
    void LoseDeviceObjects();
    void ResizeBackBufferToClientArea();
    void ApplyCursorClip();
    void RestoreFloatingPointMode() const;
    bool IsMaximized() const;
    Size GetPrimaryScreenSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isMinimized = false;
    bool isActive = true;
    bool isInSizeMove = false;
    bool isSuspended = false;
    bool isInMenuLoop = false;
    int32_t changingDeviceCount = 0;
    bool isLost = false;
    bool isContextResetPending = false;
    bool isPresentFailureForced = false;
    bool hasResetStatusQuery = false;
    InternalState internalState;
    Size backBufferSize;
    Viewport viewport;
    uint32_t framebuffer = 0;
    uint32_t colorRenderbuffer = 0;
    uint32_t depthStencilRenderbuffer = 0;
    bool useDeviceCursor = false;
    bool cursorShown = false;
    std::vector<GlAdapterInfo> adapters;
    GlDeviceSettings deviceSettings;
    bool clipCursor = false;
    FixedVector<GlDeviceChangeCallback*, kMaxDeviceChangeCallbacks> deviceChangeCallbacks;
    GlRenderCallback* renderCallback;
    int32_t frameCount = 0;
    // The program clock at the last drawn frame; none after a gap.
    bool hasLastFrameTime = false;
    uint32_t lastFrameMilliseconds = 0;
    RateCounter frameRateCounter;
};
