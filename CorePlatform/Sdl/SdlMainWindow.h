// The main window over SDL (stands in for the window class "KESTU-Win32", its one
// window, the window procedure WndProc and the message loop IdleProc).
//
// The window is created hidden and resizable with an empty title; the render
// device takes it over, shows it and places it. WndProc receives every SDL event
// and offers it, as the window procedure offers window messages, first to the
// render device and then to the input system; activation changes go to the
// special-key hook before either. Closing the window (its close button, Alt+F4,
// or a request to end the process) runs the default handling: the window is
// destroyed, which here means the destroy steps run (the window placement and
// the changed settings are saved, the quit message is posted) and the window is
// hidden; the SDL window itself lives on until the object is deleted, so the
// render device can release what it holds on it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

union SDL_Event;
struct SDL_Window;

class SdlMainWindow
{
public:
    // Starts SDL's video subsystem, which the window, its events and the
    // clipboard need. A failure is reported and start-up goes on.
    static bool RegisterMainWindowClass();
    // Stops the video subsystem again, once every window is gone.
    static void UnregisterMainWindowClass();

    SdlMainWindow() = default;
    ~SdlMainWindow();
    SdlMainWindow(const SdlMainWindow&) = delete;
    SdlMainWindow& operator=(const SdlMainWindow&) = delete;

    // Hidden, resizable, empty title; ready for OpenGL when the video driver offers it.
    bool Create();
    SDL_Window* GetWindow() const { return window; }
    uint32_t GetWindowId() const;
    void SetTitle(const char* title);
    bool IsDestroyed() const { return isDestroyed; }

    // Sends the close message, as the close button does; it reaches WndProc through the queue.
    void Close();
    // Shows the window and raises it above the others, asking for the input focus.
    void BringToFront();
    // Work run on the main thread once in every pass of IdleProc that finds no event
    // waiting, before the update: how the program hears from outside the window, as
    // Windows would send it a message. Empty for none.
    void SetIdleTask(std::function<void()> task) { idleTask = std::move(task); }

    // The window procedure: handles one event. Returns 0.
    int32_t WndProc(const SDL_Event& event);
    // Takes events until the quit message, handling one event per pass while any is
    // waiting and otherwise running one update and one render attempt. While the window
    // is hidden or minimised a pass ends by waiting for the next event or simulation step.
    // Returns the quit message's exit code.
    int32_t IdleProc();
    // Posts the quit message: IdleProc returns exitCode once the events waiting now are handled.
    void PostQuitMessage(int32_t exitCode);

private:
    // What the system does with a message nobody handled.
    int32_t DefWindowProc(const SDL_Event& event);
    void Destroy();
    bool IsOutOfSight() const;

    SDL_Window* window = nullptr;
    bool isDestroyed = false;
    bool isQuitPosted = false;
    int32_t quitExitCode = 0;
    std::function<void()> idleTask;
};

extern SdlMainWindow* g_mainWindow;
