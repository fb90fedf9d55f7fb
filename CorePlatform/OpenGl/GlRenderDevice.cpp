#include "CorePlatform/OpenGl/GlRenderDevice.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Color.h"
#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDiagnosticsReport.h"
#include "CorePlatform/OpenGl/GlEnum.h"

#include <SDL.h>

GlRenderDevice::GlRenderDevice(RenderCallbacks* programCallbacks_)
    : programCallbacks(programCallbacks_)
    , gl(this)
{
    gl.AddDeviceChangeCallback(this);
}

GlRenderDevice::~GlRenderDevice()
{
    gl.RemoveDeviceChangeCallback(this);
}

void GlRenderDevice::RegisterCounters()
{
    gl.RegisterCounters();
}

void GlRenderDevice::UnregisterCounters()
{
    gl.UnregisterCounters();
}

float GlRenderDevice::GetFrameRate() const
{
    return gl.GetFrameRate();
}

int32_t GlRenderDevice::GetFrameCount() const
{
    return gl.GetFrameCount();
}

void GlRenderDevice::SetWindowHandle(SDL_Window* window)
{
    gl.SetWindow(window);
}

bool GlRenderDevice::HasWindowHandle() const
{
    return gl.GetWindow() != nullptr;
}

bool GlRenderDevice::HandleWindowMessage(const SDL_Event& event)
{
    ProfilerScope scope("GlRenderDevice");
    return gl.HandleWindowMessage(event);
}

void GlRenderDevice::SetActive(bool isActive)
{
    gl.SetActive(isActive);
}

void GlRenderDevice::SetMinimized(bool isMinimized)
{
    gl.SetMinimized(isMinimized);
}

void GlRenderDevice::Render(bool isScreenShot)
{
    gl.AttemptRender(Point(0, 0), Point(0, 0), isScreenShot, false);
}

bool GlRenderDevice::BeginScene()
{
    return gl.BeginScene();
}

void GlRenderDevice::EndScene()
{
    gl.EndScene();
}

void GlRenderDevice::ClearScene(const Color& color)
{
    gl.ClearScene(Color::ToArgb32(color));
}

void GlRenderDevice::ClearDepth()
{
    gl.ClearDepth();
}

void GlRenderDevice::GetBackBufferSize(int32_t& width, int32_t& height) const
{
    const Size size = gl.GetBackBufferSize();
    width = size.width;
    height = size.height;
}

void GlRenderDevice::Suspend()
{
    gl.Suspend();
}

void GlRenderDevice::Resume()
{
    gl.Resume();
}

bool GlRenderDevice::WriteDxDiagReport(const char* fileName)
{
    return GlDiagnosticsReport::WriteToFile(fileName, gl.GetAdapters());
}

bool GlRenderDevice::WriteDxDiagReportOnDeviceOfItsOwn(const char* fileName)
{
    // Without a video driver the report still has the system, sound and input details.
    const bool isVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    bool isWritten = false;
    {
        GlRenderDevice device(nullptr);
        isWritten = device.WriteDxDiagReport(fileName);
    }
    if (isVideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isWritten;
}

bool GlRenderDevice::IsCursorClipEnabled() const
{
    return gl.IsCursorClipEnabled();
}

void GlRenderDevice::GetDisplayModeSizes(const Size& minimumSize, std::vector<Size>& list) const
{
    GlEnum::GetDisplayModeSizes(gl.GetAdapters(), minimumSize, list);
}

bool GlRenderDevice::ApplyUserSettings(const RenderDeviceOptions& request)
{
    GlUserSettings user;
    switch (static_cast<RenderDeviceWindowType>(request.windowType))
    {
    case RenderDeviceWindowType::Normal:
        user.shouldFitWindowIntoDesktop = request.shouldFitWindowIntoDesktop;
        user.topLeft = request.windowTopLeft;
        user.width = request.windowSize.width;
        user.height = request.windowSize.height;
        user.clipCursor = request.clipCursorWhenWindowed;
        break;
    case RenderDeviceWindowType::VirtualFullScreen:
    {
        user.isVirtualFullScreen = true;
        SDL_Rect screen = {};
        if (SDL_GetDisplayBounds(0, &screen) == 0)
        {
            user.width = screen.w;
            user.height = screen.h;
        }
        user.clipCursor = request.clipCursorWhenFullScreen;
        break;
    }
    case RenderDeviceWindowType::ExclusiveFullScreen:
        user.isWindowed = false;
        user.width = request.exclusiveFullScreenSize.width;
        user.height = request.exclusiveFullScreenSize.height;
        user.clipCursor = request.clipCursorWhenFullScreen;
        break;
    case RenderDeviceWindowType::Child:
        user.isChild = true;
        user.width = request.windowSize.width;
        user.height = request.windowSize.height;
        break;
    default:
        break;
    }
    return gl.ApplyUserSettings(user);
}

bool GlRenderDevice::GetWindowedPlacement(Point& topLeft, Size& size) const
{
    return gl.GetWindowedPlacement(topLeft, size);
}

void GlRenderDevice::ToggleCursorClip()
{
    gl.ToggleCursorClip();
}

void GlRenderDevice::Render(const RenderParams& params)
{
    if (programCallbacks != nullptr)
        programCallbacks->OnRender(params);
}

void GlRenderDevice::AfterPresent()
{
    if (programCallbacks != nullptr)
        programCallbacks->AfterPresent();
}

void GlRenderDevice::CreateDeviceObjects(Gl&)
{
}

void GlRenderDevice::DestroyDeviceObjects(Gl&)
{
}

void GlRenderDevice::ResetDeviceObjects(Gl& owner)
{
    const Size size = owner.GetBackBufferSize();
    if (programCallbacks != nullptr)
        programCallbacks->OnResize(size.width, size.height);
}

void GlRenderDevice::LoseDeviceObjects(Gl&)
{
}
