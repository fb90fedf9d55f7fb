/*
 * Most calls pass straight to gl, which in turn calls back here to draw a frame, to report a
 * present and to announce device changes. Those callbacks are handed on to programCallbacks, which
 * may be null. The work done here itself is clamping viewports to the back buffer, assembling
 * screenshots from frames read back, and translating the program's window options into the
 * settings gl takes.
 */
#include "CorePlatform/OpenGl/GlRenderDevice.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Bitmap24.h"
#include "Core/Render/Color.h"
#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDiagnosticsReport.h"
#include "CorePlatform/OpenGl/GlEnum.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"

#include <SDL.h>
#include <algorithm>

// gl receives this object while it is still being constructed. It is declared last, so
// programCallbacks and shaderSystem are already set by the time gl is built.
GlRenderDevice::GlRenderDevice(RenderCallbacks* programCallbacks_)
    : programCallbacks(programCallbacks_)
    , gl(this)
{
    gl.AddDeviceChangeCallback(this);
}

GlRenderDevice::~GlRenderDevice()
{
    // The destructor body runs before gl, a member, is destroyed, so the callback is still removed
    // from a live object.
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

void GlRenderDevice::SetWindowHandle(const NativeWindow& window)
{
    gl.SetWindow(window.sdl);
}

bool GlRenderDevice::HasWindowHandle() const
{
    return gl.GetWindow() != nullptr;
}

bool GlRenderDevice::HandleWindowMessage(const NativeWindowEvent& event)
{
    ProfilerScope scope("GlRenderDevice");
    return gl.HandleWindowMessage(event.sdl);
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
    // A whole frame has no tile: position and grid are both (0, 0) and the last flag is false.
    // SaveTiledScreenShot passes real values for them.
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

namespace
{
// std::clamp is undefined when the upper limit is below the lower one, so the upper is raised to
// at least min. With min 5 and max 3 the result is 5.
int64_t ClampViewportEdge(int64_t value, int64_t min, int64_t max)
{
    ASSERT(min <= max);
    return std::clamp(value, min, std::max(min, max));
}
}

void GlRenderDevice::GetViewport(Viewport& viewport) const
{
    viewport = gl.GetViewport();
}

void GlRenderDevice::SetViewport(const Viewport& viewport)
{
    ASSERT(viewport.minZ >= 0.f);
    ASSERT(viewport.maxZ <= 1.f);
    const Size backBuffer = gl.GetBackBufferSize();
    // Without this, an empty back buffer would give the left and top edges an upper limit of -1.
    if (backBuffer.width <= 0 || backBuffer.height <= 0)
        return;
    // The fields hold the caller's signed pixels: a viewport may start left of or above the buffer.
    const int64_t x = static_cast<int32_t>(viewport.x);
    const int64_t y = static_cast<int32_t>(viewport.y);
    const int64_t width = static_cast<int32_t>(viewport.width);
    const int64_t height = static_cast<int32_t>(viewport.height);
    // Left stops one pixel short of the buffer's end so that there is room for a right edge beyond
    // it.
    const int64_t left = ClampViewportEdge(x, 0, backBuffer.width - 1);
    // Edges are clamped rather than sizes, so a part cut off on the left shortens the width. In a
    // buffer 800 wide, x -10 and width 100 give 0 to 90. A viewport wholly outside still keeps one
    // pixel: x 900 and width 50 give 799 to 800. The sums are 64-bit, so x + width cannot
    // overflow.
    const int64_t right = ClampViewportEdge(x + width, left + 1, backBuffer.width);
    const int64_t top = ClampViewportEdge(y, 0, backBuffer.height - 1);
    const int64_t bottom = ClampViewportEdge(y + height, top + 1, backBuffer.height);
    Viewport safeViewport = viewport;
    safeViewport.x = static_cast<uint32_t>(left);
    safeViewport.y = static_cast<uint32_t>(top);
    safeViewport.width = static_cast<uint32_t>(right - left);
    safeViewport.height = static_cast<uint32_t>(bottom - top);
    gl.SetViewport(safeViewport);
}

void GlRenderDevice::SetRenderStatesToDefaults()
{
    if (shaderSystem != nullptr)
        shaderSystem->SetRenderStatesToDefaults();
}

bool GlRenderDevice::SaveScreenShot(const char* fileName)
{
    // A fresh frame is drawn with the screenshot flag before the back buffer is read, so the
    // picture is not simply the last frame shown.
    gl.AttemptRender(Point(0, 0), Point(0, 0), true, false);
    std::vector<uint8_t> pixels;
    Size size;
    if (!gl.ReadBackBuffer(pixels, size))
        return false;
    Bitmap24 bitmap;
    if (!bitmap.Create(size.width, size.height))
    {
        OUTPUT_PRINT("*** Warning: Screenshot too large for a bitmap { Width:%d , Height:%d }", size.width,
                     size.height);
        return false;
    }
    bitmap.CopyRgba(pixels.data(), size, 0, 0);
    bitmap.Save(fileName);
    return true;
}

bool GlRenderDevice::SaveTiledScreenShot(const char* fileName, int32_t tilesPerSide)
{
    // Tiles are taken only in exclusive full screen, the one window type for which
    // ApplyUserSettings clears isWindowed.
    if (gl.GetDeviceSettings().presentParameters.windowed)
    {
        OUTPUT_PRINT("Tiled Screenshots in Windowed mode is disabled.");
        return false;
    }
    if (tilesPerSide < 1)
    {
        OUTPUT_PRINT("*** Warning: Tiled screenshot refused { TilesPerSide:%d }", tilesPerSide);
        return false;
    }
    const Size tile = gl.GetBackBufferSize();
    // The products are 64-bit, and FitsBmp checks them before they are narrowed to 32 bits for
    // Create.
    const int64_t width = int64_t(tile.width) * tilesPerSide;
    const int64_t height = int64_t(tile.height) * tilesPerSide;
    Bitmap24 bitmap;
    if (!Bitmap24::FitsBmp(width, height) || !bitmap.Create(static_cast<int32_t>(width), static_cast<int32_t>(height)))
    {
        OUTPUT_PRINT("*** Warning: Tiled screenshot too large for a bitmap { Width:%lld , Height:%lld }",
                     static_cast<long long>(width), static_cast<long long>(height));
        return false;
    }
    std::vector<uint8_t> pixels;
    Size size;
    for (int32_t column = 0; column < tilesPerSide; ++column)
    {
        for (int32_t row = 0; row < tilesPerSide; ++row)
        {
            // The scene is drawn once for each tile, so a grid of 3 a side takes nine frames. At
            // 1920 by 1080 the bitmap is 5760 by 3240, and column 2, row 1 is copied to (3840,
            // 1080).
            gl.AttemptRender(Point(column, row), Point(tilesPerSide, tilesPerSide), true, true);
            if (gl.ReadBackBuffer(pixels, size))
                bitmap.CopyRgba(pixels.data(), size, column * tile.width, row * tile.height);
        }
    }
    bitmap.Save(fileName);
    return true;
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
        // The inner scope destroys the device before the video subsystem is shut down below. Null
        // callbacks will do here, as each use of programCallbacks checks for null.
        GlRenderDevice device(nullptr);
        isWritten = device.WriteDxDiagReport(fileName);
    }
    // SDL counts the starts of a subsystem, so only a start that succeeded is matched by a quit.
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
    // Each case sets only the fields its window type uses; the others keep the defaults of
    // GlUserSettings. An unknown type is applied with defaults alone.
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
        // The size comes from display 0 and the requested window size is ignored. If SDL cannot
        // tell the bounds, width and height stay at their defaults.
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
    // Only the size is passed on: the requested position, desktop fitting and cursor clipping are
    // left out for a child window.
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

// This private overload is gl's way back in when a frame is to be drawn; the public Render(bool)
// is what asks gl for one.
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

// The device itself holds no GL objects, so of the four device events only the reset has work to
// do.
void GlRenderDevice::CreateDeviceObjects(Gl&)
{
}

void GlRenderDevice::DestroyDeviceObjects(Gl&)
{
}

void GlRenderDevice::ResetDeviceObjects(Gl& owner)
{
    // The size is read from the owner at each reset, so the program hears of the first back buffer
    // as well as of later changes.
    const Size size = owner.GetBackBufferSize();
    if (programCallbacks != nullptr)
        programCallbacks->OnResize(size.width, size.height);
}

void GlRenderDevice::LoseDeviceObjects(Gl&)
{
}
