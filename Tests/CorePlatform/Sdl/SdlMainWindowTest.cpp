// The main window's procedure and loop on SDL's dummy video driver, with a
// render device of the test's own.
#include "CorePlatform/Sdl/SdlMainWindow.h"

#include "Core/Debug/Profiler.h"
#include "Core/Input/Input.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/KeyEvent.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Time/FrameClock.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/CoreGame.h"
#include "Core/Utility/Setting.h"
#include "CorePlatform/Posix/PosixProfilerLibraryLoader.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"
#include "Support/FakeRenderDevice.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/TestPaths.h"
#include "Support/TestProfilerLibraryLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Stands at the end of the input path: keyCount rises only when a key press has passed both the
// render device and the input system, so a test can tell a delivered press from a consumed one.
class CountingListener : public InputListener
{
public:
    void OnCharacterTyped(const CharacterEvent&) override {}
    bool OnKeyPressed(const KeyEvent&) override
    {
        ++keyCount;
        return false;
    }
    bool OnMouseButtonPressed(MouseButton) override { return false; }
    bool OnMouseButtonReleased(MouseButton) override { return false; }
    void OnMouseMoved(int32_t, int32_t) override {}
    void OnRawMouseMoved(int32_t, int32_t) override {}
    void OnMouseWheelMoved(float) override {}
    int keyCount = 0;
};

// The span over which the loop's passes are counted.
constexpr int kSpanMilliseconds = 300;

// A clock that moves on 30 ms each time it is read: one read per update.
uint32_t g_loopNow = 1000;
// Moves on before it returns, so the first read gives 1030 and the second 1060. Real time plays no
// part, which makes the number of steps per update exact.
uint32_t ReadLoopClock()
{
    g_loopNow += 30;
    return g_loopNow;
}

// Writes its updates into a vector owned by the caller. Handing it the render device's own call
// list puts updates and renders in one sequence, so their order can be compared. The vector must
// outlive the game.
class LoopGame : public CoreGame
{
public:
    explicit LoopGame(std::vector<std::string>& calls)
        : calls(calls)
    {
    }
    void OnUpdate(int32_t steps) override { calls.push_back("update " + std::to_string(steps)); }
    void OnRender(const RenderParams&) override {}
    void RenderSplashScreen() override {}
    void OnBackBufferResized(int32_t, int32_t) override {}

private:
    std::vector<std::string>& calls;
};

// Builds a press by hand. The event is zeroed first, so modifiers, repeat count and window id are
// 0 unless a test sets them.
SDL_Event KeyDown(SDL_Keycode keycode, SDL_Scancode scancode)
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = scancode;
    return event;
}

class SdlMainWindowTest : public testing::Test
{
protected:
    // Create runs before this fixture sets the globals, and the globals are set last, when the
    // objects they point to are fully built.
    SdlMainWindowTest()
    {
        EXPECT_TRUE(mainWindow.Create());
        inputSystem.AddListener(&listener);
        g_renderDevice = &renderDevice;
        g_inputSystem = &inputSystem;
    }

    // The body runs before any member is destroyed. The globals are therefore null by the time the
    // window, render device and input system go, and the listener is taken out while both it and
    // the input system still exist.
    ~SdlMainWindowTest() override
    {
        g_renderDevice = nullptr;
        g_inputSystem = nullptr;
        inputSystem.RemoveListener(&listener);
    }

    // Registered before the window exists and unregistered after it is gone.
    struct ScopedWindowClass
    {
        ScopedWindowClass() { EXPECT_TRUE(SdlMainWindow::RegisterMainWindowClass()); }
        ~ScopedWindowClass() { SdlMainWindow::UnregisterMainWindowClass(); }
    };

    // SDL copies the event into its queue, so the local copy may die here. SDL_PushEvent returns 1
    // when the event was queued, 0 when a filter dropped it and a negative value on error; only 1
    // is accepted.
    void Push(SDL_Event event) { ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError(); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. Video must be up before the window class and the window, and inputSystem takes the
    // address of mainWindow, so it comes after it and goes before it.
    OutputCapture capture;
    ScopedSdlVideo video;
    ScopedWindowClass windowClass;
    SdlMainWindow mainWindow;
    FakeRenderDevice renderDevice;
    SdlInputSystem inputSystem{&mainWindow};
    CountingListener listener;
};

TEST_F(SdlMainWindowTest, CreatedHiddenAndResizableForTheRenderer)
{
    ASSERT_NE(nullptr, mainWindow.GetWindow());
    const uint32_t flags = SDL_GetWindowFlags(mainWindow.GetWindow());
    EXPECT_NE(0u, flags & SDL_WINDOW_HIDDEN);
    EXPECT_NE(0u, flags & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ("", SDL_GetWindowTitle(mainWindow.GetWindow()));
    mainWindow.SetTitle("Kestu");
    EXPECT_STREQ("Kestu", SDL_GetWindowTitle(mainWindow.GetWindow()));
    EXPECT_FALSE(mainWindow.IsDestroyed());
}

TEST_F(SdlMainWindowTest, ClosingRunsTheDestroyStepsAndEndsTheLoopWithZero)
{
    mainWindow.Close();
    EXPECT_EQ(0, mainWindow.IdleProc());
    EXPECT_TRUE(mainWindow.IsDestroyed());
    // The SDL window outlives the destroy steps: IsDestroyed is already true, yet its flags can
    // still be read. SDL returns 0 for an invalid window, so the hidden bit also shows that the
    // handle is still good.
    EXPECT_NE(0u, SDL_GetWindowFlags(mainWindow.GetWindow()) & SDL_WINDOW_HIDDEN);
    ASSERT_FALSE(renderDevice.calls.empty());
    EXPECT_EQ("placement", renderDevice.calls.back());
    // Together with the check above, this pins the placement as the last call to the device and as
    // one that is not repeated.
    EXPECT_EQ(1, std::count(renderDevice.calls.begin(), renderDevice.calls.end(), "placement"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SdlMainWindowTest, ClosingSavesTheChangedSettingsWithTheWindowPlacement)
{
    ScopedSettingSystem settings;
    RecordingSettingArchiver archiver;
    settings->SetArchiver(&archiver);
    Setting<Point> windowTopLeft("WindowTopLeft", "Render-Device", Point(0, 0));
    Setting<bool> untouched("ShowClock", "User", false);
    ScopedSettingMembership placementMembership(windowTopLeft);
    ScopedSettingMembership untouchedMembership(untouched);
    // Changes a setting in the middle of the destroy steps. Its group can only be saved if the
    // settings are written after the placement has been taken, so this checks the order as well as
    // the saving.
    renderDevice.onPlacement = [&] {
        windowTopLeft.SetValue(Point(40, 30));
        windowTopLeft.NotifyChanged(false);
    };
    mainWindow.Close();
    EXPECT_EQ(0, mainWindow.IdleProc());
    // Only the group with a changed setting is written: "User" holds a setting too, but its value
    // was never touched.
    EXPECT_EQ((std::vector<std::string>{"Render-Device"}), archiver.savedGroups);
    // The archiver is declared after the setting system and so is destroyed before it; detaching
    // it keeps the system from holding a dangling pointer.
    settings->SetArchiver(nullptr);
}

TEST_F(SdlMainWindowTest, ActivationReachesTheSpecialKeysAndStillTheOthers)
{
    SdlSpecialKeys specialKeys(mainWindow.GetWindow());
    specialKeys.ShouldDisableWindowsKey().SetValue(true);
    const ScopedGlobal<SdlSpecialKeys> specialKeysGlobal(g_specialKeys, &specialKeys);
    class Held : public Input
    {
    public:
        Held()
            : Input(InputType::Button, nullptr)
        {
        }
    } held;
    held.SetMapping(0, InputMapping(KeyboardKey::W, InputModifiers::None));
    inputSystem.AddInput(&held);
    // WndProc is called directly here, without the queue or the loop, so the effect of each event
    // can be checked as soon as the call returns.
    mainWindow.WndProc(KeyDown(SDLK_w, SDL_SCANCODE_W));
    ASSERT_TRUE(held.IsDown());

    SDL_Event focus = {};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = mainWindow.GetWindowId();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    mainWindow.WndProc(focus);
    EXPECT_TRUE(specialKeys.IsKeyHookInstalled());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    mainWindow.WndProc(focus);
    EXPECT_FALSE(specialKeys.IsKeyHookInstalled());
    // Losing the focus must also release held inputs: the key's release would go to another
    // window, and the input would otherwise stay down.
    EXPECT_FALSE(held.IsDown());
    // One key press and two focus changes: the render device sees each event, including those that
    // the special keys and the input system act on.
    EXPECT_EQ(3u, renderDevice.seenTypes.size());
}

TEST_F(SdlMainWindowTest, MinimisingAndResizingReachTheRenderDevice)
{
    for (const uint8_t windowEvent :
         {static_cast<uint8_t>(SDL_WINDOWEVENT_MINIMIZED), static_cast<uint8_t>(SDL_WINDOWEVENT_RESTORED),
          static_cast<uint8_t>(SDL_WINDOWEVENT_SIZE_CHANGED)})
    {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = mainWindow.GetWindowId();
        event.window.event = windowEvent;
        event.window.data1 = 800;
        event.window.data2 = 600;
        Push(event);
    }
    // Events are drained before a frame is rendered, so by the first render the three pushed
    // events have been handled and the loop can be ended from there.
    renderDevice.onRender = [&] { mainWindow.PostQuitMessage(0); };
    EXPECT_EQ(0, mainWindow.IdleProc());
    const std::vector<uint8_t> expected = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                           SDL_WINDOWEVENT_SIZE_CHANGED};
    EXPECT_EQ(expected, renderDevice.seenWindowEvents);
    // PostQuitMessage ends the loop without running the destroy steps, unlike Close.
    EXPECT_FALSE(mainWindow.IsDestroyed());
}

TEST_F(SdlMainWindowTest, ARequestToEndTheProcessClosesTheWindowFirst)
{
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_EQ(0, mainWindow.IdleProc());
    EXPECT_TRUE(mainWindow.IsDestroyed());
    // SDL_QUIT takes the same path as closing the window, so the placement is taken here too, and
    // once.
    EXPECT_EQ(1, std::count(renderDevice.calls.begin(), renderDevice.calls.end(), "placement"));
}

TEST_F(SdlMainWindowTest, TheLoopEndsWithTheCodeOfTheQuitMessage)
{
    mainWindow.PostQuitMessage(3);
    // A value other than 0 shows that the loop returns the posted code and not a fixed one.
    EXPECT_EQ(3, mainWindow.IdleProc());
    EXPECT_FALSE(mainWindow.IsDestroyed());
}

TEST_F(SdlMainWindowTest, PendingEventsAreDrainedBeforeTheFrame)
{
    Push(KeyDown(SDLK_a, SDL_SCANCODE_A));
    Push(KeyDown(SDLK_b, SDL_SCANCODE_B));
    Push(KeyDown(SDLK_c, SDL_SCANCODE_C));
    // -1 means that nothing was rendered yet. The check in the callback keeps the count of the
    // first render even if another pass should follow.
    int keysAtFirstRender = -1;
    renderDevice.onRender = [&] {
        if (keysAtFirstRender == -1)
        {
            keysAtFirstRender = listener.keyCount;
            mainWindow.Close();
        }
    };
    EXPECT_EQ(0, mainWindow.IdleProc());
    EXPECT_EQ(3, keysAtFirstRender);
    EXPECT_EQ("render", renderDevice.calls.front());
}

TEST_F(SdlMainWindowTest, AnIdleLoopAlternatesOneUpdateAndOneRender)
{
    FrameClock frameClock(&ReadLoopClock);
    Core core;
    // The game shares the render device's call list, which gives the interleaved sequence compared
    // below.
    LoopGame game(renderDevice.calls);
    core.SetGame(&game);
    g_frameClock = &frameClock;
    g_core = &core;
    int renders = 0;
    renderDevice.onRender = [&] {
        if (++renders == 4)
            mainWindow.Close();
    };
    EXPECT_EQ(0, mainWindow.IdleProc());
    // The core and the clock are locals that die at the end of this body, before the fixture's
    // destructor runs, so the globals must not keep pointing at them.
    g_core = nullptr;
    g_frameClock = nullptr;
    EXPECT_EQ((std::vector<std::string>{"update 0", "render", "update 3", "render", "update 3", "render", "update 3",
                                        "render", "placement"}),
              renderDevice.calls);
    // The first update only sets the starting time and yields 0 steps. Each of the next three sees
    // 30 ms more and yields 3, so the total is 0 + 3 + 3 + 3 = 9.
    EXPECT_EQ(9u, core.GetStepCount());
}

TEST_F(SdlMainWindowTest, OnlyAHiddenWindowsLoopWaitsForTheNextStepInsteadOfSpinning)
{
    // Passes in a fixed span: about one a step while hidden, where a spinning loop makes
    // thousands.
    constexpr int kMostWaitingPasses = 2 * kSpanMilliseconds / static_cast<int>(FrameClock::kStepMilliseconds);
    // Runs the window's loop for the span and returns the number of renders. The loop occupies
    // this thread, so the quit has to come from another one; SDL_PushEvent may be called from any
    // thread. The thread is joined before the lambda returns, and onRender is cleared because it
    // refers to the local counter.
    const auto passesInTheSpan = [this](SdlMainWindow& window) {
        int renders = 0;
        renderDevice.onRender = [&] { ++renders; };
        std::thread quitter([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSpanMilliseconds));
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        EXPECT_EQ(0, window.IdleProc());
        quitter.join();
        renderDevice.onRender = nullptr;
        return renders;
    };

    ASSERT_NE(0u, SDL_GetWindowFlags(mainWindow.GetWindow()) & SDL_WINDOW_HIDDEN);
    const int hiddenPasses = passesInTheSpan(mainWindow);
    // The lower bound shows that a hidden window's loop still makes passes and does not block
    // until an event arrives.
    EXPECT_GE(hiddenPasses, 2);
    // Twice the number of steps in the span leaves room for timing. With the 10 ms step implied by
    // 3 steps per 30 ms above, the limit is 2 * 300 / 10 = 60 passes where about 30 are expected.
    EXPECT_LE(hiddenPasses, kMostWaitingPasses);

    // The first span ended with mainWindow closed, so the shown case needs a window of its own.
    SdlMainWindow shownWindow;
    ASSERT_TRUE(shownWindow.Create());
    SDL_ShowWindow(shownWindow.GetWindow());
    ASSERT_EQ(0u, SDL_GetWindowFlags(shownWindow.GetWindow()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    EXPECT_GT(passesInTheSpan(shownWindow), kMostWaitingPasses);
}

TEST_F(SdlMainWindowTest, EachPassOfTheLoopIsOneFrameOfTheProfilersCapture)
{
    TestProfilerLibraryLog log;
    ASSERT_TRUE(log.IsReady());
    PosixProfilerLibraryLoader loader;
    Profiler profiler;
    const ScopedGlobal<Profiler> profilerGlobal(g_profiler, &profiler);
    profiler.SetLibraryLoader(&loader);
    profiler.GetLibrarySetting().SetValue(TestPaths::ProfilerLibrary());
    profiler.Toggle(false);
    ASSERT_TRUE(profiler.IsConnected());
    // Drops what connecting the profiler wrote, so that the captured text begins with the loop's
    // first pass.
    log.Clear();

    int renders = 0;
    renderDevice.onRender = [&] {
        if (++renders == 2)
            mainWindow.Close();
    };
    EXPECT_EQ(0, mainWindow.IdleProc());
    profiler.Teardown();
    // The frame ends after the pass's zones have closed; the events handled after the second
    // pass, up to the quit, end no frame.
    const std::string pass = "Enter IdleProc;Enter AttemptRender;Leave;Leave;Tick;";
    const std::string captured = log.Read();
    // rfind with position 0 matches only at the start, so this means that the text begins with two
    // complete passes.
    EXPECT_EQ(captured.rfind(pass + pass, 0), 0u) << captured;
    // The search starts behind the two passes. Zones may still be entered there, but no further
    // frame may end.
    EXPECT_EQ(captured.find("Tick;", 2 * pass.size()), std::string::npos) << captured;
}

TEST_F(SdlMainWindowTest, TheIdleTaskRunsInEveryPassWithoutEventsBeforeTheUpdate)
{
    int passes = 0;
    mainWindow.SetIdleTask([&] {
        renderDevice.calls.push_back("idle task");
        // An event that arrives now is handled before the next idle pass.
        if (++passes == 1)
            Push(KeyDown(SDLK_a, SDL_SCANCODE_A));
    });
    int renders = 0;
    renderDevice.onRender = [&] {
        if (++renders == 2)
            mainWindow.Close();
    };
    EXPECT_EQ(0, mainWindow.IdleProc());
    // The key pushed by the first idle task leaves no extra "idle task" entry: it is handled
    // before the second idle pass, not in a pass with a task of its own.
    EXPECT_EQ((std::vector<std::string>{"idle task", "render", "idle task", "render", "placement"}),
              renderDevice.calls);
    EXPECT_EQ(listener.keyCount, 1);

    // The task refers to locals of this body, while the window lives on until the fixture is
    // destroyed, so the task is removed first.
    mainWindow.SetIdleTask(nullptr);
    renderDevice.calls.clear();
    EXPECT_TRUE(mainWindow.IsDestroyed());
}

TEST_F(SdlMainWindowTest, AnEventTheRenderDeviceConsumesNeverReachesTheInputSystem)
{
    renderDevice.consumesKeys = true;
    EXPECT_EQ(0, mainWindow.WndProc(KeyDown(SDLK_a, SDL_SCANCODE_A)));
    EXPECT_EQ(0, listener.keyCount);
    renderDevice.consumesKeys = false;
    mainWindow.WndProc(KeyDown(SDLK_a, SDL_SCANCODE_A));
    EXPECT_EQ(1, listener.keyCount);
    // Both presses reached the render device; consuming an event stops it only on its way to the
    // input system.
    EXPECT_EQ(2u, renderDevice.seenTypes.size());
}

TEST_F(SdlMainWindowTest, AltF4EndsTheLoopThroughTheCloseMessage)
{
    // A release of F4 with Alt in the modifiers is enough to close the window; no press is sent
    // before it.
    SDL_Event release = {};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_F4;
    release.key.keysym.scancode = SDL_SCANCODE_F4;
    release.key.keysym.mod = KMOD_RALT;
    Push(release);
    EXPECT_EQ(0, mainWindow.IdleProc());
    EXPECT_TRUE(mainWindow.IsDestroyed());
}
}
