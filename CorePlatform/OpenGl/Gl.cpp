/*
 * Owns the OpenGL context on the game's window and the framebuffer object that stands in for a
 * back buffer, and keeps both in step with the chosen device settings. Settings enter through
 * ApplyUserSettings or a window resize and go through ChangeDevice, which restyles the window,
 * resets or recreates the environment and then places the window. Registered callbacks follow the
 * life of the context in pairs: create then reset on the way up, lose then destroy on the way
 * down. AttemptRender draws a frame and presents it by copying the framebuffer to the window. A
 * failed present marks the device as lost, and later AttemptRender calls try to restore it before
 * drawing again.
 */
#include "CorePlatform/OpenGl/Gl.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/RenderParams.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlEnum.h"
#include "CorePlatform/OpenGl/GlFormats.h"
#include "CorePlatform/OpenGl/GlRenderCallback.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

namespace
{
// The pause AttemptRender makes while drawing is held back, so that a calling loop does not spin
// at full speed.
constexpr uint32_t kWaitMilliseconds = 50;

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

void SetCoreContextAttributes()
{
    // SDL keeps these attributes globally and reads them when a context is created, so they are
    // set again before each creation.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The back buffer is a framebuffer object with its own depth and stencil: the window needs none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Mesa loads its driver module (under a "dri" folder) when the first context is made and may
// unload it with the last. Allocations the driver made and keeps for the process then look
// leaked from a module the leak checker can no longer name, so no suppression could match them;
// kept resident, they stay reachable.
int KeepDriverModuleResident(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "/dri/") == nullptr)
        return 0;
    // RTLD_NOLOAD yields a handle only for a module that is already loaded, and RTLD_NODELETE
    // marks it to stay. The dlclose then gives back just the reference taken here.
    void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (handle != nullptr)
        dlclose(handle);
    // Zero lets dl_iterate_phdr go on to the next module.
    return 0;
}

void KeepDriverModulesResident()
{
    dl_iterate_phdr(KeepDriverModuleResident, nullptr);
}

// A context of 3.3 core or later on the window, made current; null with the reason in reason.
SDL_GLContext CreateCoreContext(SDL_Window* window, char* reason, size_t reasonCapacity)
{
    SetCoreContextAttributes();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr)
    {
        std::snprintf(reason, reasonCapacity, "%s", SDL_GetError());
        return nullptr;
    }
    // Only now is the driver's module sure to be loaded, and it must be marked before a context
    // can be deleted, including the rejected one below.
    KeepDriverModulesResident();
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    // The version comes as ten times the major number plus the minor, so 33 is 3.3 and 46 is 4.6.
    // The driver's answer is checked because a request for attributes does not prove what was
    // delivered.
    const int version = epoxy_gl_version();
    if (version < 33 || profile != SDL_GL_CONTEXT_PROFILE_CORE)
    {
        std::snprintf(reason, reasonCapacity, "version %d.%d%s", version / 10, version % 10,
                      profile != SDL_GL_CONTEXT_PROFILE_CORE ? " without the core profile" : "");
        // A context that falls short is deleted here, so a null result leaves the caller nothing
        // to free.
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return context;
}

const char* GlString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}
}

// Fills the adapter list that ApplyUserSettings later chooses from. No window is attached yet and
// no lasting context is made; that waits for SetWindow and the first ChangeDevice.
Gl::Gl(GlRenderCallback* renderCallback_)
    : renderCallback(renderCallback_)
    , frameRateCounter("Rendering", "Frame Rate", Counter::kDisplayOneDecimal, 60.0f)
{
    ASSERT(renderCallback != NULL);
    GlEnumConstraints constraints;
    constraints.minWidth = kMinimumWindowWidth;
    constraints.minHeight = kMinimumWindowHeight;
    constraints.requirePostPixelShaderBlending = true;
    // The formats a framebuffer object accepts are asked of a context: a hidden window of its own
    // lends one for the enumeration.
    // Without the video subsystem there is nothing to enumerate (SDL would start it for the window
    // and leave it running).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        OUTPUT_PRINT("Gl: no video subsystem, no displays");
        return;
    }
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    char reason[256] = "";
    SDL_GLContext probeContext = probe != nullptr ? CreateCoreContext(probe, reason, sizeof(reason)) : nullptr;
    if (probe == nullptr)
        std::snprintf(reason, sizeof(reason), "%s", SDL_GetError());
    if (probeContext == nullptr)
        OUTPUT_PRINT("Failed to create OpenGL 3.3 core context: %s", reason);
    // Runs while the probe context is still current, and also when none could be made, so the
    // enumeration has to manage in both cases.
    GlEnum::Enumerate(adapters, constraints);
    if (probeContext != nullptr)
    {
        // The context is released from the window before it is deleted, and the window goes last
        // because the context was made on it.
        SDL_GL_MakeCurrent(probe, nullptr);
        SDL_GL_DeleteContext(probeContext);
    }
    if (probe != nullptr)
        SDL_DestroyWindow(probe);
}

// Callbacks have to be removed before this point. The window must still exist, as the cleanup
// makes the context current on it.
Gl::~Gl()
{
    ASSERT(deviceChangeCallbacks.Count() == 0);
    Cleanup3DEnvironment();
}

void Gl::SetWindow(SDL_Window* newWindow)
{
    // The window can be set once; a second call leaves the first window in place.
    if (!ASSERT_AS(window == nullptr, "hWnd == NULL"))
        return;
    window = newWindow;
}

bool Gl::ApplyUserSettings(const GlUserSettings& user)
{
    OUTPUT_PRINT("Gl::ApplyUserSettings {{ isWindowed:%s , backBufferWidth:%d , backBufferHeight:%d , clipCursor:%s }}",
                 BoolText(user.isWindowed), user.width, user.height, BoolText(user.clipCursor));
    GlDeviceSettings settings;
    // Without a matching adapter the call ends here, with the running device and the cursor
    // clipping as they were.
    if (!GlEnum::FindBestDeviceSettings(user, adapters, settings))
        return false;
    clipCursor = user.clipCursor;
    settings.isChild = user.isChild;
    settings.isVirtualFullScreen = user.isVirtualFullScreen;
    settings.shouldFitWindowIntoDesktop = user.shouldFitWindowIntoDesktop;
    settings.topLeft = user.topLeft;
    // A maximized window keeps its size, so the back buffer takes the client area's size instead
    // of the one the user settings ask for.
    if (settings.presentParameters.windowed && IsMaximized())
        SDL_GetWindowSize(window, &settings.presentParameters.backBufferWidth,
                          &settings.presentParameters.backBufferHeight);
    bool result = ChangeDevice(settings);
    if (result && settings.isVirtualFullScreen)
    {
        // A virtual full-screen window has to cover the primary screen. If the settings said 1280
        // x 720 on a 1920 x 1080 screen, a second change brings the device to 1920 x 1080. It
        // starts from deviceSettings, since the first change may have adjusted them.
        const Size screen = GetPrimaryScreenSize();
        if (screen.width != settings.presentParameters.backBufferWidth ||
            screen.height != settings.presentParameters.backBufferHeight)
        {
            settings = deviceSettings;
            settings.presentParameters.backBufferWidth = screen.width;
            settings.presentParameters.backBufferHeight = screen.height;
            result = ChangeDevice(settings);
        }
    }
    return result;
}

void Gl::LogChange(const GlDeviceSettings& settings) const
{
    const GlPresentParameters& present = settings.presentParameters;
    char description[64];
    if (!present.windowed)
        std::snprintf(description, sizeof(description), "FullScreen");
    else if (settings.isChild)
        std::snprintf(description, sizeof(description), "Window (Child)");
    else if (settings.isVirtualFullScreen)
        std::snprintf(description, sizeof(description), "Window (Virtual Full-Screen)");
    else
        std::snprintf(description, sizeof(description), "Window (TopLeft: %d, %d)", settings.topLeft.x,
                      settings.topLeft.y);
    char behaviorFlags[GlEnum::kBehaviorFlagsTextCapacity];
    GlEnum::BehaviorFlagsText(settings.behaviorFlags, behaviorFlags, sizeof(behaviorFlags));
    OUTPUT_PRINT("*** ChangeDevice:    %s", description);
    OUTPUT_PRINT("AdapterDescription.. %s", settings.adapterDescription.GetBuffer());
    OUTPUT_PRINT("AdapterOrdinal...... %d", settings.adapterOrdinal);
    OUTPUT_PRINT("AdapterFormat....... %s", FormatName(settings.adapterFormat));
    OUTPUT_PRINT("DeviceType.......... %s", GlEnum::DeviceTypeName(settings.deviceType));
    OUTPUT_PRINT("BehaviorFlags....... %s", behaviorFlags);
    OUTPUT_PRINT("BackBufferSize...... %d x %d", present.backBufferWidth, present.backBufferHeight);
    OUTPUT_PRINT("BackBufferFormat.... %s", FormatName(present.backBufferFormat));
    OUTPUT_PRINT("DepthStencilFormat.. %s (%s)", FormatName(present.autoDepthStencilFormat),
                 present.enableAutoDepthStencil ? "Enabled" : "Disabled");
}

// Makes newSettings the current ones and brings window and context to match, returning whether the
// device can be used. The new settings stay in deviceSettings even when this fails. PlaceWindow
// may call back into this method with a corrected size.
bool Gl::ChangeDevice(const GlDeviceSettings& newSettings)
{
    if (!ASSERT_AS(window != nullptr, "hWnd != NULL"))
        return false;
    ASSERT(changingDeviceCount >= 0);
    // A count and not a flag, because the nested call from PlaceWindow must not end the guard of
    // the outer one. While it is above zero, AttemptRender does not draw and window resizes are
    // ignored.
    ++changingDeviceCount;
    LogChange(newSettings);
    // The previous settings are copied before being overwritten: the window style and the choice
    // between reset and recreation both depend on what has changed.
    const GlDeviceSettings old = deviceSettings;
    deviceSettings = newSettings;
    deviceSettings.presentParameters.deviceWindow = window;
    AdjustWindowStyle(old);
    bool result = false;
    // A new adapter, device type or set of behavior flags needs a new context. Any other change,
    // such as a size or format, only rebuilds the renderbuffers and keeps the context with what
    // the callbacks created in it.
    if (context == nullptr || old.adapterOrdinal != deviceSettings.adapterOrdinal ||
        old.deviceType != deviceSettings.deviceType || old.behaviorFlags != deviceSettings.behaviorFlags)
    {
        Cleanup3DEnvironment();
        result = Create3DEnvironment();
    }
    else
    {
        result = Reset3DEnvironment();
        if (!result)
        {
            // A failed reset is followed by one attempt from scratch. The callbacks were already
            // told of the loss, so the cleanup only has them destroy their objects.
            Cleanup3DEnvironment();
            result = Create3DEnvironment();
        }
    }
    if (result && !isLost)
        result = PlaceWindow();
    // Display required while windowed, as the screen saver would otherwise take a game played in a window.
    if (deviceSettings.presentParameters.windowed)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    --changingDeviceCount;
    RestoreFloatingPointMode();
    return result;
}

// Restyles the window when the kind of display changes, and leaves it alone when a windowed kind
// stays the same, so a plain resize does not touch the borders. A child window's style is not
// touched at all.
void Gl::AdjustWindowStyle(const GlDeviceSettings& old)
{
    if (deviceSettings.isChild)
        return;
    const GlPresentParameters& present = deviceSettings.presentParameters;
    const bool wasNormalWindow = old.presentParameters.windowed && !old.isVirtualFullScreen && !old.isChild;
    const bool wasVirtual = old.presentParameters.windowed && old.isVirtualFullScreen;
    if (present.windowed && !deviceSettings.isVirtualFullScreen && !wasNormalWindow)
    {
        // Full-screen mode is left first, so that border and resizing are then set on an ordinary
        // window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowResizable(window, SDL_TRUE);
    }
    else if (present.windowed && deviceSettings.isVirtualFullScreen && !wasVirtual)
    {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowResizable(window, SDL_FALSE);
    }
    else if (!present.windowed)
    {
        SDL_DisplayMode wanted = {};
        wanted.w = present.backBufferWidth;
        wanted.h = present.backBufferHeight;
        wanted.refresh_rate = present.fullScreenRefreshRate;
        SDL_DisplayMode mode = {};
        // The display gets the nearest mode it supports to the wanted size and rate. If it offers
        // none, the window's display mode stays as it is.
        if (SDL_GetClosestDisplayMode(deviceSettings.adapterOrdinal, &wanted, &mode) != nullptr)
            SDL_SetWindowDisplayMode(window, &mode);
        // Entering full screen is needed when coming from a window or when no context exists yet;
        // a window already full-screen only gets the new display mode.
        if (old.presentParameters.windowed || context == nullptr)
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    }
}

// Moves, sizes and shows the window for the current settings, then compares what the system
// granted with the back buffer. Maximized and full-screen windows keep their place and are only
// shown.
bool Gl::PlaceWindow()
{
    if (deviceSettings.isChild)
        return true;
    GlPresentParameters& present = deviceSettings.presentParameters;
    if (present.windowed && !IsMaximized())
    {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        // Drivers without decorations (offscreen, or a window without a frame) have no borders to add.
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
            top = left = bottom = right = 0;
        int outerLeft = deviceSettings.topLeft.x;
        int outerTop = deviceSettings.topLeft.y;
        // topLeft is the corner of the frame, while the back buffer size is that of the client
        // area. With borders of 8 left, 8 right, 30 top and 8 bottom, a 1024 x 768 back buffer
        // needs an outer size of 1040 x 806.
        int outerWidth = present.backBufferWidth + left + right;
        int outerHeight = present.backBufferHeight + top + bottom;
        if (deviceSettings.shouldFitWindowIntoDesktop)
        {
            SDL_Rect screen = {};
            if (SDL_GetDisplayBounds(0, &screen) == 0)
            {
                // The size is cut to the screen before the position is moved, as a window wider
                // than the screen could not be moved into it. On a screen 1920 wide starting at 0,
                // a window 1040 wide at 1500 moves to 880.
                outerWidth = std::min(outerWidth, screen.w);
                outerHeight = std::min(outerHeight, screen.h);
                if (outerLeft < screen.x)
                    outerLeft = screen.x;
                else if (outerLeft + outerWidth > screen.x + screen.w)
                    outerLeft = screen.x + screen.w - outerWidth;
                if (outerTop < screen.y)
                    outerTop = screen.y;
                else if (outerTop + outerHeight > screen.y + screen.h)
                    outerTop = screen.y + screen.h - outerHeight;
            }
        }
        // SDL positions the client area, so the borders are added back: a frame at 100, 50 with
        // borders of 8 and 30 puts the client area at 108, 80.
        SDL_SetWindowPosition(window, outerLeft + left, outerTop + top);
        // As the system's minimum tracking size, the minimum binds the user's resizing, not a size
        // the device chose itself (SDL would hold both to it).
        const int requestedWidth = std::max(1, outerWidth - left - right);
        const int requestedHeight = std::max(1, outerHeight - top - bottom);
        // Set before the size, and never above it, so that SDL does not enlarge a requested size
        // smaller than the usual minimum.
        SDL_SetWindowMinimumSize(window, std::min(kMinimumWindowWidth, requestedWidth),
                                 std::min(kMinimumWindowHeight, requestedHeight));
        SDL_SetWindowSize(window, requestedWidth, requestedHeight);
        int clientWidth = 0;
        int clientHeight = 0;
        SDL_GetWindowSize(window, &clientWidth, &clientHeight);
        // The system may grant another size than the one asked for. The back buffer then follows
        // the window through a nested ChangeDevice, which places the window again and also does
        // the showing and cursor clipping skipped here. The nesting ends once both sizes agree.
        if (clientWidth != present.backBufferWidth || clientHeight != present.backBufferHeight)
        {
            OUTPUT_PRINT("*** Gl window client area does not match backbuffer. Resizing...");
            GlDeviceSettings resized = deviceSettings;
            resized.presentParameters.backBufferWidth = clientWidth;
            resized.presentParameters.backBufferHeight = clientHeight;
            return ChangeDevice(resized);
        }
    }
    // Shown only after position and size are settled, so a new window does not appear in one place
    // and jump to another.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0)
        SDL_ShowWindow(window);
    ApplyCursorClip();
    return true;
}

// Builds everything from the context up: context, framebuffer, renderbuffers, then the callbacks'
// objects. It requires that no context exists, so callers run Cleanup3DEnvironment first.
bool Gl::Create3DEnvironment()
{
    if (!ASSERT_AS(window != nullptr, "hWnd != NULL") || !ASSERT_AS(context == nullptr, "d3dDevice == NULL"))
        return false;
    char reason[256] = "";
    context = CreateCoreContext(window, reason, sizeof(reason));
    if (context == nullptr)
    {
        OUTPUT_PRINT("Failed to create OpenGL 3.3 core context: %s", reason);
        OUTPUT_PRINT("Gl-Create3DEnvironment Failed!");
        return false;
    }
    OUTPUT_PRINT("OpenGL { Vendor:%s , Renderer:%s , Version:%s }", GlString(GL_VENDOR), GlString(GL_RENDERER),
                 GlString(GL_VERSION));
    // The reset status can be asked only of a context that offers the query, so the answer is kept
    // for HasContextBeenReset to test before calling it.
    hasResetStatusQuery = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_KHR_robustness") ||
                          epoxy_has_gl_extension("GL_ARB_robustness");
    // A reset noted earlier belonged to the previous context.
    isContextResetPending = false;
    switch (deviceSettings.presentParameters.presentationInterval)
    {
    case GlPresentInterval::Immediate:
        SDL_GL_SetSwapInterval(0);
        break;
    // Every interval other than Immediate waits for one vertical refresh per swap.
    default:
        SDL_GL_SetSwapInterval(1);
        break;
    }
    // The framebuffer object lives as long as the context. Resets replace only the renderbuffers
    // attached to it.
    GL_CHECK(glGenFramebuffers(1, &framebuffer));
    if (!MakeBackBuffer())
    {
        OUTPUT_PRINT("Gl-Create3DEnvironment Failed!");
        // The callbacks have not heard of this context yet, so this cleanup frees only what was
        // made here.
        Cleanup3DEnvironment();
        return false;
    }
    CreateDeviceObjects();
    ResetDeviceObjects();
    return true;
}

// Takes the environment down in the reverse order of its creation, and does nothing without a
// context, so it may be called at any stage.
void Gl::Cleanup3DEnvironment()
{
    if (context == nullptr)
        return;
    // The callbacks go first, while the context still exists, because their objects live in it.
    LoseDeviceObjects();
    DestroyDeviceObjects();
    // The deletions below act on whichever context is current, so this one is made current for
    // them.
    SDL_GL_MakeCurrent(window, context);
    FreeBackBuffer();
    if (framebuffer != 0)
        glDeleteFramebuffers(1, &framebuffer);
    framebuffer = 0;
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    backBufferSize = Size();
    viewport = Viewport();
}

// Rebuilds the renderbuffers within the living context. If that fails, the callbacks stay in the
// lost state and their created objects remain, which lets the caller try again or clean up.
bool Gl::Reset3DEnvironment()
{
    LoseDeviceObjects();
    FreeBackBuffer();
    const bool result = MakeBackBuffer();
    if (!result)
        OUTPUT_PRINT("Gl-Reset3DEnvironment Failed: %s - %s", GlErrorName(GL_INVALID_FRAMEBUFFER_OPERATION),
                     GlErrorDescription(GL_INVALID_FRAMEBUFFER_OPERATION));
    else
        ResetDeviceObjects();
    OUTPUT_PRINT("Reset3DEnvironment-Finished: %s", result ? "GL_NO_ERROR" : "GL_INVALID_FRAMEBUFFER_OPERATION");
    if (result)
        ApplyCursorClip();
    return result;
}

// Attaches fresh color and, if enabled, depth renderbuffers to the framebuffer object and leaves
// it bound for drawing. Size and viewport are recorded only on success; a failure frees the
// renderbuffers again and leaves the size zero.
bool Gl::MakeBackBuffer()
{
    const GlPresentParameters& present = deviceSettings.presentParameters;
    // A side of zero, as an empty client area would give, becomes one pixel, because a framebuffer
    // with an empty attachment is not complete.
    const int32_t width = std::max(1, present.backBufferWidth);
    const int32_t height = std::max(1, present.backBufferHeight);
    // Errors left by earlier calls are drained, so that the check below sees only those raised
    // here.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GlFormats::ToInternalFormat(present.backBufferFormat), width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRenderbuffer);
    if (present.enableAutoDepthStencil)
    {
        glGenRenderbuffers(1, &depthStencilRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencilRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GlFormats::ToInternalFormat(present.autoDepthStencilFormat), width,
                              height);
        const bool hasStencil = GlFormats::HasStencil(present.autoDepthStencilFormat);
        // A format with stencil bits must be attached to both points at once, or the stencil part
        // would not be used.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, depthStencilRenderbuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const uint32_t error = GlTakeError();
    if (error != GL_NO_ERROR)
        ReportFailedResult("glRenderbufferStorage(GL_RENDERBUFFER, format, width, height)", error, __FILE__, __LINE__);
    // Completeness is checked besides the error, as OpenGL can accept each attachment and still
    // refuse the combination.
    const bool isComplete = error == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!isComplete)
    {
        FreeBackBuffer();
        return false;
    }
    glViewport(0, 0, width, height);
    backBufferSize = Size(width, height);
    viewport = Viewport(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0.0f, 1.0f);
    return true;
}

void Gl::FreeBackBuffer()
{
    if (context == nullptr)
        return;
    if (colorRenderbuffer != 0)
        glDeleteRenderbuffers(1, &colorRenderbuffer);
    if (depthStencilRenderbuffer != 0)
        glDeleteRenderbuffers(1, &depthStencilRenderbuffer);
    // The names are cleared so that a second call, for instance in a cleanup after a failed reset,
    // deletes nothing twice.
    colorRenderbuffer = 0;
    depthStencilRenderbuffer = 0;
    backBufferSize = Size();
    viewport = Viewport();
}

void Gl::AddDeviceChangeCallback(GlDeviceChangeCallback* callback)
{
    if (!ASSERT_AS(deviceChangeCallbacks.CanPushBack(), "CanPushBack()"))
        return;
    deviceChangeCallbacks.PushBack(callback);
    // With a context already running, the newcomer has missed both announcements and gets them
    // now, in the usual order.
    if (context != nullptr)
    {
        callback->CreateDeviceObjects(*this);
        callback->ResetDeviceObjects(*this);
    }
}

void Gl::RemoveDeviceChangeCallback(GlDeviceChangeCallback* callback)
{
    // A callback that was not registered is ignored and gets no calls. A registered one is first
    // taken off the list and then told to release its objects, if there is a context they could
    // live in.
    if (!deviceChangeCallbacks.TryRemove(callback))
        return;
    if (context != nullptr)
    {
        callback->LoseDeviceObjects(*this);
        callback->DestroyDeviceObjects(*this);
    }
}

void Gl::CreateDeviceObjects()
{
    ASSERT(!internalState.areDeviceObjectsCreated);
    for (GlDeviceChangeCallback* callback : deviceChangeCallbacks)
        callback->CreateDeviceObjects(*this);
    internalState.areDeviceObjectsCreated = true;
}

void Gl::DestroyDeviceObjects()
{
    // The flag makes the call harmless when nothing was created, as in the cleanup after a failed
    // creation.
    if (!internalState.areDeviceObjectsCreated)
        return;
    internalState.areDeviceObjectsCreated = false;
    for (GlDeviceChangeCallback* callback : deviceChangeCallbacks)
        callback->DestroyDeviceObjects(*this);
}

void Gl::ResetDeviceObjects()
{
    ASSERT(!internalState.areDeviceObjectsReset);
    for (GlDeviceChangeCallback* callback : deviceChangeCallbacks)
        callback->ResetDeviceObjects(*this);
    internalState.areDeviceObjectsReset = true;
}

void Gl::LoseDeviceObjects()
{
    if (!internalState.areDeviceObjectsReset)
        return;
    // Cleared before the callbacks run, so a reset that fails and is followed by a cleanup does
    // not announce the same loss twice.
    internalState.areDeviceObjectsReset = false;
    for (GlDeviceChangeCallback* callback : deviceChangeCallbacks)
        callback->LoseDeviceObjects(*this);
}

// Does one of four things: nothing without a context, a short wait while drawing is held back, one
// attempt to recover a lost device, or a frame. After a successful recovery the next call draws.
void Gl::AttemptRender(const Point& tileIndex, const Point& tileCount, bool isScreenShot, bool isTiledScreenShot)
{
    ProfilerScope scope("Gl::AttemptRender");
    bool hasClockReading = false;
    if (context == nullptr)
    {
    }
    else if (isMinimized || isInSizeMove || isSuspended || isInMenuLoop || changingDeviceCount > 0)
    {
        SDL_Delay(kWaitMilliseconds);
    }
    else if (isLost)
    {
        // A reset driver took the context with it: only a new one draws again.
        if (isContextResetPending || HasContextBeenReset())
        {
            Cleanup3DEnvironment();
            // The device stays lost if creation fails. With no context left, later calls then do
            // nothing until a ChangeDevice creates one.
            isLost = !Create3DEnvironment();
        }
        else if (Reset3DEnvironment())
        {
            isLost = false;
        }
    }
    else
    {
        ++frameCount;
        RenderParams params;
        params.isScreenShot = isScreenShot;
        params.isTiledScreenShot = isTiledScreenShot;
        params.tileIndex = tileIndex;
        params.tileCount = tileCount;
        if (!isScreenShot)
        {
            const uint32_t now = GetMillisecondTime();
            // The first frame after a start or a break reports zero. Otherwise 16 milliseconds
            // between two readings give 0.016 seconds.
            params.elapsedSeconds = hasLastFrameTime ? static_cast<float>(now - lastFrameMilliseconds) / 1000.0f : 0.0f;
            lastFrameMilliseconds = now;
            hasLastFrameTime = true;
            hasClockReading = true;
        }
        frameRateCounter.Add(1.0f);
        if (renderCallback != nullptr)
            renderCallback->Render(params);
        {
            ProfilerScope presentScope("Present");
            // A failed present is not repeated; it marks the device as lost for the next call to
            // recover, and AfterPresent still runs.
            if (!Present())
                isLost = true;
        }
        if (renderCallback != nullptr)
            renderCallback->AfterPresent();
    }
    // A wait, a recovery or a screenshot breaks the chain of readings, so the next frame starts
    // from zero instead of counting the whole pause as elapsed time.
    if (!hasClockReading)
        hasLastFrameTime = false;
    RestoreFloatingPointMode();
}

// Copies the framebuffer object to the window's own back buffer and swaps. It returns false on an
// error in these steps or on a reset of the driver, which AttemptRender takes as the loss of the
// device.
bool Gl::Present()
{
    SDL_GL_MakeCurrent(window, context);
    // Errors left over from rendering are discarded, so they do not count as a failed present.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    int windowWidth = 0;
    int windowHeight = 0;
    // The target size is asked in pixels, which can differ from the window size on scaled
    // displays. The blit stretches the picture with linear filtering whenever the two sizes
    // differ.
    SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, backBufferSize.width, backBufferSize.height, 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window);
    uint32_t error = GlTakeError();
    if (HasContextBeenReset())
    {
        // Remembered in a flag because the driver may report no error again once its reset is
        // over, while the context remains unusable.
        isContextResetPending = true;
        error = GL_CONTEXT_LOST;
    }
    if (isPresentFailureForced)
    {
        // Works once: the next present fails as if by an ordinary error, so recovery goes through
        // Reset3DEnvironment and not through a new context, unless a real reset is noted too.
        isPresentFailureForced = false;
        error = GL_INVALID_OPERATION;
    }
    // The blit left the window as the draw target; later drawing has to go to the framebuffer
    // object again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (error == GL_NO_ERROR)
        return true;
    OUTPUT_PRINT("Gl-Present Failed: %s - %s", GlErrorName(error), GlErrorDescription(error));
    return false;
}

// False means only that no reset is known: a context without the status query gives the same
// answer.
bool Gl::HasContextBeenReset() const
{
    return context != nullptr && hasResetStatusQuery && glGetGraphicsResetStatus() != GL_NO_ERROR;
}

// Follows the events of the attached window and ignores those of others. The result is false even
// for events acted on, so the caller can go on handling them.
bool Gl::HandleWindowMessage(const SDL_Event& event)
{
    if (window == nullptr)
        return false;
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window))
        return false;
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_MOVED:
        ApplyCursorClip();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        isMinimized = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A size event can arrive while the window is minimized; its size is then no guide for the
        // back buffer.
        if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0)
        {
            isMinimized = false;
            ResizeBackBufferToClientArea();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetActive(false);
        break;
    default:
        break;
    }
    return false;
}

void Gl::ResizeBackBufferToClientArea()
{
    // Full-screen sizes come from the settings, not from the window. During a size move or a
    // suspension nothing is resized, and the changing count keeps a running device change from
    // starting another.
    if (isLost || changingDeviceCount > 0 || isInSizeMove || isSuspended || context == nullptr ||
        !deviceSettings.presentParameters.windowed)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Size events caused by a device change itself usually end here, because the client area
    // already has the back buffer's size.
    if (width == backBufferSize.width && height == backBufferSize.height)
        return;
    GlDeviceSettings resized = deviceSettings;
    resized.presentParameters.backBufferWidth = width;
    resized.presentParameters.backBufferHeight = height;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    resized.topLeft = Point(x, y);
    ChangeDevice(resized);
}

void Gl::SetActive(bool newIsActive)
{
    isActive = newIsActive;
    ApplyCursorClip();
}

void Gl::SetMinimized(bool newIsMinimized)
{
    isMinimized = newIsMinimized;
}

void Gl::Resume()
{
    // The flag must be cleared first, as the resize returns early while it is set. The call then
    // catches up with any change of size ignored during the suspension.
    isSuspended = false;
    ResizeBackBufferToClientArea();
}

void Gl::ToggleCursorClip()
{
    clipCursor = !clipCursor;
    ApplyCursorClip();
}

void Gl::ShowCursor(bool show)
{
    ProfilerScope scope("ShowCursor");
    if (!useDeviceCursor)
        return;
    cursorShown = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Gl::SetCursorProperties(SDL_Cursor* cursor)
{
    ProfilerScope scope("SetD3DCursorProperties");
    if (!useDeviceCursor || !ASSERT_AS(cursor != nullptr, "cursorIcon->surface != NULL"))
        return;
    SDL_SetCursor(cursor);
}

void Gl::ApplyCursorClip()
{
    // The cursor is held only while the window is active, so that clipping does not trap it when
    // the player switches to another window.
    if (window != nullptr)
        SDL_SetWindowGrab(window, clipCursor && isActive ? SDL_TRUE : SDL_FALSE);
}

void Gl::RegisterCounters()
{
    // The address of a member is handed over, so UnregisterCounters belongs before the end of this
    // object.
    if (ASSERT(g_counters != NULL))
        g_counters->AddCounter(&frameRateCounter);
}

void Gl::UnregisterCounters()
{
    if (ASSERT(g_counters != NULL))
        g_counters->RemoveCounter(&frameRateCounter);
}

Size Gl::GetAdapterDisplaySize() const
{
    SDL_DisplayMode mode = {};
    if (!ASSERT_AS(SDL_GetCurrentDisplayMode(deviceSettings.adapterOrdinal, &mode) == 0,
                   "d3d->GetAdapterDisplayMode(creationParameters.AdapterOrdinal, &adapterDisplayMode)"))
        return Size();
    return Size(mode.w, mode.h);
}

// Measures display 0. If SDL cannot tell, the size in the current settings is returned, so the
// caller has no reason to change it.
Size Gl::GetPrimaryScreenSize() const
{
    SDL_Rect bounds = {};
    if (SDL_GetDisplayBounds(0, &bounds) != 0)
        return Size(deviceSettings.presentParameters.backBufferWidth,
                    deviceSettings.presentParameters.backBufferHeight);
    return Size(bounds.w, bounds.h);
}

bool Gl::IsMaximized() const
{
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
}

// Gives the placement in the form PlaceWindow takes: the frame's corner and the client size. A
// client area at 108, 80 with borders of 8 and 30 yields 100, 50. For a maximized window it
// returns false and leaves both outputs alone, as its place is not the one to restore.
bool Gl::GetWindowedPlacement(Point& topLeft, Size& size) const
{
    if (window == nullptr || IsMaximized())
        return false;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0)
        top = left = 0;
    topLeft = Point(x - left, y - top);
    size = backBufferSize;
    return true;
}

bool Gl::BeginScene()
{
    ProfilerScope scope("BeginScene");
    if (context == nullptr)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Each scene starts with the viewport over the whole back buffer, whatever the last one left.
    SetViewport(Viewport(static_cast<uint32_t>(backBufferSize.width), static_cast<uint32_t>(backBufferSize.height),
                         0.0f, 1.0f));
    return glGetError() == GL_NO_ERROR;
}

void Gl::SetViewport(const Viewport& newViewport)
{
    if (context == nullptr)
        return;
    // Kept with y counted from the top, as callers give it; the clears convert it again. In a back
    // buffer 600 high, a viewport at y 100 with height 200 has its bottom at 300 in OpenGL's
    // count.
    viewport = newViewport;
    // OpenGL counts the rows from the bottom.
    const int32_t bottom = backBufferSize.height - static_cast<int32_t>(viewport.y + viewport.height);
    GL_CHECK(glViewport(static_cast<GLint>(viewport.x), bottom, static_cast<GLsizei>(viewport.width),
                        static_cast<GLsizei>(viewport.height)));
    glDepthRange(viewport.minZ, viewport.maxZ);
}

void Gl::EndScene()
{
    ProfilerScope scope("EndScene");
    if (context != nullptr)
        GL_CHECK(glFlush());
}

void Gl::ClearScene(uint32_t argb)
{
    ProfilerScope scope("ClearScene");
    if (context == nullptr)
        return;
    // The color is packed as alpha, red, green, blue from the highest byte down: 0xFF336699 gives
    // alpha 1, red 0.2, green 0.4 and blue 0.6.
    const float a = static_cast<float>((argb >> 24) & 0xFFu) / 255.0f;
    const float r = static_cast<float>((argb >> 16) & 0xFFu) / 255.0f;
    const float g = static_cast<float>((argb >> 8) & 0xFFu) / 255.0f;
    const float b = static_cast<float>(argb & 0xFFu) / 255.0f;
    glClearColor(r, g, b, a);
    glClearDepth(1.0);
    glClearStencil(0);
    ClearViewport(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gl::ClearDepth()
{
    if (context == nullptr)
        return;
    glClearDepth(1.0);
    // The stencil values stay as they are; ClearDepthStencil is the one that resets both.
    ClearViewport(GL_DEPTH_BUFFER_BIT);
}

void Gl::ClearDepthStencil()
{
    if (context == nullptr)
        return;
    glClearDepth(1.0);
    glClearStencil(0);
    ClearViewport(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Limits a clear to the current viewport, turning its top-based position into OpenGL's
// bottom-based one, as SetViewport does.
void Gl::ClearViewport(uint32_t buffers)
{
    const int32_t bottom = backBufferSize.height - static_cast<int32_t>(viewport.y + viewport.height);
    ClearRectangle(buffers, static_cast<int32_t>(viewport.x), bottom, static_cast<int32_t>(viewport.width),
                   static_cast<int32_t>(viewport.height));
}

void Gl::ClearRectangle(uint32_t buffers, int32_t x, int32_t bottom, int32_t width, int32_t height)
{
    // A clear fills the rectangle, whatever the write masks a shader left: OpenGL's clear follows
    // the scissor and the masks instead, so both are opened for it and put back afterwards.
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLboolean depthMask = GL_TRUE;
    GLint stencilMask = ~0;
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    // Both the switch and the box are saved, since a caller may have set a box with the test
    // turned off.
    const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorBox[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    // glClear ignores the viewport, so the scissor is what confines it to the rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, bottom, width, height);
    GL_CHECK(glClear(buffers));
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (!wasScissored)
        glDisable(GL_SCISSOR_TEST);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glDepthMask(depthMask);
    glStencilMask(static_cast<GLuint>(stencilMask));
}

// Copies the back buffer out as tightly packed RGBA bytes with the top row first. Without a
// context or a size it returns false and leaves both outputs untouched.
bool Gl::ReadBackBuffer(std::vector<uint8_t>& pixels, Size& size)
{
    if (context == nullptr || backBufferSize.width <= 0 || backBufferSize.height <= 0)
        return false;
    size = backBufferSize;
    const size_t rowBytes = static_cast<size_t>(size.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(size.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GL_CHECK(glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data()));
    // OpenGL's rows start at the bottom.
    pixels.resize(bottomUp.size());
    // The rows are copied in reverse: with a height of 3, row 0 of the result comes from row 2 of
    // what was read.
    for (int32_t row = 0; row < size.height; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * rowBytes],
                    &bottomUp[static_cast<size_t>(size.height - 1 - row) * rowBytes], rowBytes);
    return true;
}

// Called at the end of ChangeDevice and AttemptRender, after their work with the driver. It sets
// the mode again only while the control is locked, and otherwise leaves it alone.
void Gl::RestoreFloatingPointMode() const
{
    // Drivers may change the floating-point mode behind the simulation's back.
    if (g_determinilisticFloatingPointControl != nullptr && g_determinilisticFloatingPointControl->IsLocked())
        DeterminilisticFloatingPointControl::Set();
}
