// The render device on OpenGL (stands in for D3D9RenderDevice): forwards to a
// Gl object, which owns the context, and passes the frames it draws on to the
// program's render callbacks. The window types in SDL terms: Normal is a
// window; VirtualFullScreen a borderless window at 0, 0 of the primary
// display's size; ExclusiveFullScreen SDL's full-screen mode in the chosen
// display mode; Child a window whose style and place are left alone.
#pragma once

#include "Core/Render/RenderDevice.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlRenderCallback.h"
#include "CorePlatform/Sdl/NativeWindow.h"
#include "CorePlatform/Sdl/NativeWindowEvent.h"

class GlShaderSystem;
class RenderCallbacks;

class GlRenderDevice final : public RenderDevice, private GlRenderCallback, private GlDeviceChangeCallback
{
public:
    // programCallbacks draws each frame and hears of every new back-buffer size.
    explicit GlRenderDevice(RenderCallbacks* programCallbacks);
    ~GlRenderDevice() override;

    void RegisterCounters() override;
    void UnregisterCounters() override;
    float GetFrameRate() const override;
    int32_t GetFrameCount() const override;
    void SetWindowHandle(const NativeWindow& window) override;
    bool HasWindowHandle() const override;
    bool HandleWindowMessage(const NativeWindowEvent& event) override;
    void SetActive(bool isActive) override;
    void SetMinimized(bool isMinimized) override;
    void Render(bool isScreenShot) override;
    bool BeginScene() override;
    void EndScene() override;
    void ClearScene(const Color& color) override;
    void ClearDepth() override;
    void GetBackBufferSize(int32_t& width, int32_t& height) const override;
    void GetViewport(Viewport& viewport) const override;
    void SetViewport(const Viewport& viewport) override;
    void SetRenderStatesToDefaults() override;
    bool SaveScreenShot(const char* fileName) override;
    bool SaveTiledScreenShot(const char* fileName, int32_t tilesPerSide) override;
    void Suspend() override;
    void Resume() override;
    bool WriteDxDiagReport(const char* fileName) override;
    bool IsCursorClipEnabled() const override;
    void GetDisplayModeSizes(const Size& minimumSize, std::vector<Size>& list) const override;
    bool ApplyUserSettings(const RenderDeviceOptions& request) override;
    bool GetWindowedPlacement(Point& topLeft, Size& size) const override;
    void ToggleCursorClip() override;

    Gl& GetGl() { return gl; }
    // The source of the default render states; null while there is none.
    void SetShaderSystem(GlShaderSystem* shaderSystem_) { shaderSystem = shaderSystem_; }

    // The report of a process that has no device (the crash-report mode): the video subsystem
    // and a device are made for it and gone again afterwards.
    static bool WriteDxDiagReportOnDeviceOfItsOwn(const char* fileName);

private:
    void Render(const RenderParams& params) override;
    void AfterPresent() override;
    void CreateDeviceObjects(Gl& owner) override;
    void DestroyDeviceObjects(Gl& owner) override;
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;

    RenderCallbacks* programCallbacks;
    GlShaderSystem* shaderSystem = nullptr;
    Gl gl;
};
