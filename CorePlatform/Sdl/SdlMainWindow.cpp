#include "CorePlatform/Sdl/SdlMainWindow.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Input/InputSystem.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Time/FrameClock.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/Sdl/NativeWindowEvent.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"

#include <SDL.h>
#include <cerrno>
#include <csignal>
#include <unistd.h>

SdlMainWindow* g_mainWindow = nullptr;

namespace
{
// The message of our own: the window's destruction.
uint32_t GetDestroyEventType()
{
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

bool IsActivation(const SDL_Event& event, bool& isActive)
{
    if (event.type != SDL_WINDOWEVENT)
        return false;
    isActive = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    return isActive || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

// A hang-up (the terminal or the session went away) asks the program to end as a termination
// request does: SDL turns that into its quit event, so the window closes and the settings and
// the log are closed in order.
void OnHangUp(int)
{
    const int savedErrno = errno;
    kill(getpid(), SIGTERM);
    errno = savedErrno;
}
}

bool SdlMainWindow::RegisterMainWindowClass()
{
    // The window's own destroy steps end the loop; SDL must not end it behind them.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const bool isRegistered = ASSERT(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    if (!isRegistered)
        REPORT_ERROR("SDL_InitSubSystem(SDL_INIT_VIDEO) failed. %s", SDL_GetError());
    GetDestroyEventType();
    struct sigaction hangUp
    {
    };
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);
    return isRegistered;
}

void SdlMainWindow::UnregisterMainWindowClass()
{
    signal(SIGHUP, SIG_DFL);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlMainWindow::~SdlMainWindow()
{
    if (window != nullptr)
        SDL_DestroyWindow(window);
}

bool SdlMainWindow::Create()
{
    if (!ASSERT(window == NULL))
        return false;
    const uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 0, 0, flags | SDL_WINDOW_OPENGL);
    if (window == nullptr)
    {
        // A video driver without OpenGL (the dummy driver of headless runs) still gets its window.
        OUTPUT_PRINT("Main window without OpenGL: %s", SDL_GetError());
        window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 0, 0, flags);
    }
    if (window == nullptr)
    {
        REPORT_ERROR("Failed to create the main window. %s", SDL_GetError());
        return false;
    }
    isDestroyed = false;
    return true;
}

uint32_t SdlMainWindow::GetWindowId() const
{
    return window != nullptr ? SDL_GetWindowID(window) : 0;
}

void SdlMainWindow::SetTitle(const char* title)
{
    if (window != nullptr)
        SDL_SetWindowTitle(window, title);
}

void SdlMainWindow::BringToFront()
{
    if (!ASSERT(window != NULL))
        return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
}

void SdlMainWindow::Close()
{
    if (!ASSERT(window != NULL))
        return;
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = GetWindowId();
    event.window.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0)
        REPORT_ERROR("Failed to send the close message. %s", SDL_GetError());
}

int32_t SdlMainWindow::WndProc(const SDL_Event& event)
{
    ProfilerScope scope("WndProc");
    // The special keys never handle the activation: it goes on to the others.
    bool isActive = false;
    if (IsActivation(event, isActive) && g_specialKeys != nullptr)
        g_specialKeys->OnActivateApp(isActive);
    if (g_renderDevice != nullptr && g_renderDevice->HandleWindowMessage(event))
        return 0;
    if (g_inputSystem != nullptr && g_inputSystem->HandleWindowMessage(event))
        return 0;
    if (event.type == GetDestroyEventType())
    {
        if (g_renderDevice != nullptr)
            g_renderDevice->RememberWindowPlacement();
        if (g_settingSystem != nullptr)
            g_settingSystem->SaveChangedGroups();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(event);
}

int32_t SdlMainWindow::DefWindowProc(const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == GetWindowId())
    {
        Destroy();
    }
    return 0;
}

void SdlMainWindow::Destroy()
{
    if (isDestroyed || window == nullptr)
        return;
    isDestroyed = true;
    // Sent, not queued: the destroy steps run before the window disappears.
    SDL_Event destroyEvent = {};
    destroyEvent.type = GetDestroyEventType();
    destroyEvent.user.windowID = GetWindowId();
    destroyEvent.user.timestamp = SDL_GetTicks();
    WndProc(destroyEvent);
    SDL_HideWindow(window);
}

bool SdlMainWindow::IsOutOfSight() const
{
    return window == nullptr || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void SdlMainWindow::PostQuitMessage(int32_t exitCode)
{
    // As the system's quit message, a mark rather than an event: it is taken only once the
    // events waiting before it have been handled.
    isQuitPosted = true;
    quitExitCode = exitCode;
}

int32_t SdlMainWindow::IdleProc()
{
    for (;;)
    {
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0)
        {
            // A request from outside to end (an interrupt or termination signal) closes the
            // window as its close button does, so the destroy steps still run.
            if (event.type == SDL_QUIT)
            {
                if (!isDestroyed)
                    Close();
                continue;
            }
            WndProc(event);
            continue;
        }
        if (isQuitPosted)
        {
            isQuitPosted = false;
            return quitExitCode;
        }
        // No event waits: one update and one render attempt, without sleeping.
        {
            ProfilerScope scope("IdleProc");
            if (idleTask)
                idleTask();
            if (g_core != nullptr)
                g_core->OnUpdate();
            if (g_renderDevice != nullptr)
            {
                ProfilerScope renderScope("AttemptRender");
                g_renderDevice->Render(false);
            }
        }
        // The pass's zones are closed: the capture's frame ends here.
        if (g_profiler != nullptr)
            g_profiler->Tick();
        // Nothing is seen of a hidden or minimised window: rather than spinning, the loop sleeps
        // until an event comes or the next simulation step is due.
        if (IsOutOfSight())
            SDL_WaitEventTimeout(nullptr, static_cast<int>(FrameClock::kStepMilliseconds));
    }
}
