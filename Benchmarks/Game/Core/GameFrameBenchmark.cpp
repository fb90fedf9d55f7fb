// The program's own frame: the stress test's match with as many clients as a fresh start sets,
// drawn through the game's OnRender as the program draws it while its own client does not play
// (the first stress client's view, its 2D layer and the window tree: the main view window, the HUD
// and the front end attached to a root as large as the back buffer, their definitions and styles
// read from the shipped data), into 1280 x 720 at the quality a fresh start chooses (the render
// settings' defaults), on the headless device (Mesa's llvmpipe), with every system the main view
// draws with made as the program makes them. Between frames the game's update runs the five 10 ms
// steps a frame stands for, untimed, so the match runs on under the camera. A set-up whose view
// draws no unit, or whose match reports a fault, is refused with why.
//
// Goal, on an idle 8-thread machine: at most 50 ms a frame, which keeps the lock-step loop at real
// time (five 10 ms steps a frame). Beside it, "Pass:<zone>" gives each of the profiler's zones
// of the frame's drawing in milliseconds a frame (a zone's time holds the zones within it), timed
// over frames of their own with the device finished at every zone's end (PassTimingProfiler), so
// the pass that costs is named by figures; "VisibleUnits" shows what the view had to draw. No
// allocation of the program's own per frame ("ProgramAllocationsPerFrame"; "AllocationsPerFrame"
// counts the driver's too).
#include "Core/Data/FileWatcher.h"
#include "Core/Math/Rect.h"
#include "Core/Render/RenderParams.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameStressTest.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Render/MainView.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/BenchSetUp.h"
#include "Support/HeadlessBenchFrames.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/MainViewRenderSystems.h"
#include "Support/MatchViewPresentation.h"
#include "Support/PassTimingProfiler.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ShippedBenchShaders.h"
#include "Support/StressTestGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kViewWidth = 1280;
constexpr int32_t kViewHeight = 720;
constexpr int32_t kStepsPerFrame = 5;
constexpr float kFrameSeconds = 0.05f;
constexpr uint32_t kRenderSeed = 20261231;
// The match runs this many frames after the first client plays, so that the waves are out.
constexpr int32_t kWarmUpFrames = 400;
constexpr int32_t kPassTimedFrames = 10;
// How long the first client may take to join and load.
constexpr std::chrono::seconds kJoinDeadline{120};

// The window definitions and style libraries of the shipped data as the program reads them, with
// the brushes and textures of the moment (MatchViewTexts') and the file watcher of the moment,
// installed as the globals while it lives.
struct ShippedWindowDefs
{
    WindowDefSystem defs;
    ScopedGlobal<WindowDefSystem> defsGlobal{g_windowDefSystem, &defs};
    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
};

class GameFrameBench
{
public:
    GameFrameBench()
        : previousShaders(g_shaderSystem)
        , previousDevice(g_renderDevice)
        , device(&callbacks, HeadlessBenchWindow(Size(kViewWidth, kViewHeight)))
    {
        if (!device.IsCreated())
        {
            refusal = "no OpenGL device: " + device.GetFailure();
            return;
        }
        g_renderDevice = &device.Device();
        shaders = CreateShippedBenchShaders(device.Device());
        systems = std::make_unique<MainViewRenderSystems>(device.GetGl(), nullptr);
        presentation = std::make_unique<MatchViewPresentation>(device.GetGl(), *shaders, kRenderSeed);
        texts = std::make_unique<MatchViewTexts>();
        callbacks.draw = [this] {
            RenderParams frame;
            frame.elapsedSeconds = kFrameSeconds;
            game.game->OnRender(frame);
        };
        // The window tree as the program has it once set up: the root as large as the back buffer,
        // the main view window, the HUD and the front end in it. Without them the game's render
        // draws an empty root, and no world.
        windowDefs = std::make_unique<ShippedWindowDefs>();
        game.game->RegisterWindowDefs();
        game.game->OnBackBufferResized(kViewWidth, kViewHeight);
        game.game->AttachWindows();
        areWindowsAttached = true;
        // The program's stress match: its clients as many as a fresh start sets, the first shown.
        GameStressTest& stress = game.StressTest();
        stress.Start();
        if (!stress.IsRunning())
        {
            refusal = "the stress test did not start";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + kJoinDeadline;
        while (!IsFirstClientPlaying() && std::chrono::steady_clock::now() < deadline)
            game.Frame(kStepsPerFrame);
        if (!IsFirstClientPlaying())
        {
            refusal = "the first stress client did not start playing";
            return;
        }
        for (int32_t frame = 0; frame < kWarmUpFrames && IsFirstClientPlaying(); ++frame)
        {
            game.Frame(kStepsPerFrame);
            DrawFrame();
        }
        if (!IsFirstClientPlaying())
        {
            refusal = "the first stress client stopped playing";
            return;
        }
        if (!game.game->GetMainViewWindow().IsVisible())
            refusal = "the main view window is hidden while the first stress client plays";
        else if (game.game->GetMainViewWindow().Area() != Rect(0, 0, kViewWidth, kViewHeight))
            refusal = "the main view window does not cover the view";
        else if (VisibleUnits() == 0)
            refusal = "the first stress client's view draws no unit";
        else if (const std::vector<std::string> reports = game.Reports(); !reports.empty())
            refusal = "the match reported " + std::to_string(reports.size()) + " faults, the first: " + reports.front();
    }

    ~GameFrameBench()
    {
        callbacks.draw = nullptr;
        if (game.game != nullptr)
            game.StressTest().Teardown();
        if (areWindowsAttached)
            game.game->DetachWindows();
        if (windowDefs != nullptr)
            game.game->UnregisterWindowDefs();
        windowDefs.reset();
        if (areWindowsAttached)
            game.game->RemoveGameSlots();
        texts.reset();
        presentation.reset();
        systems.reset();
        if (shaders != nullptr)
            shaders->Teardown();
        shaders.reset();
        g_shaderSystem = previousShaders;
        g_renderDevice = previousDevice;
    }

    GameFrameBench(const GameFrameBench&) = delete;
    GameFrameBench& operator=(const GameFrameBench&) = delete;

    // Why the match cannot be drawn, empty when it can.
    const std::string& Refusal() const { return refusal; }

    bool IsFirstClientPlaying() const
    {
        const WorldClient* first = game.game->GetStressTest().GetFirstClient();
        return first != nullptr && first->IsPlaying() && first->GetPresentedMainView() != nullptr;
    }

    // The steps of a frame, as the program's loop runs them before it draws.
    void Update() { game.Frame(kStepsPerFrame); }

    // One frame through the game's OnRender, finished on the device.
    void DrawFrame()
    {
        device.Device().Render(false);
        glFinish();
    }

    int32_t VisibleUnits() const
    {
        const MainView* view = game.game->GetStressTest().GetFirstClient()->GetPresentedMainView();
        return view->GetEntities().GetVisibleUnits().Count();
    }

private:
    ShaderSystem* previousShaders;
    RenderDevice* previousDevice;

public:
    // The front end and the HUD watch the service's signals from their windows' set-up on.
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    // The window definitions, the world constants and the effects watch their files, as in the program.
    FileWatcher watcher;
    ScopedGlobal<FileWatcher> watcherGlobal{g_fileWatcher, &watcher};
    StressTestGame game;
    // The windows ask the game object of the program for its stress test (the front end hides while
    // it runs) and its HUD.
    ScopedGlobal<Game> gameGlobal{g_game, game.game.get()};
    ScopedSettingSystem settings;
    HeadlessBenchCallbacks callbacks;
    HeadlessGlDevice device;
    std::unique_ptr<GlShaderSystem> shaders;
    std::unique_ptr<MainViewRenderSystems> systems;
    std::unique_ptr<MatchViewPresentation> presentation;
    std::unique_ptr<MatchViewTexts> texts;
    std::unique_ptr<ShippedWindowDefs> windowDefs;
    PassTimingProfiler passes;

private:
    std::string refusal;
    bool areWindowsAttached = false;
};

void StressMatchFrame(benchmark::State& state)
{
    GameFrameBench bench;
    if (!IsSetUp(state, bench.Refusal()))
        return;
    FrameAllocations allocations;
    int64_t frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        bench.Update();
        state.ResumeTiming();
        allocations.Count([&] { bench.DrawFrame(); });
        ++frames;
    }
    state.counters["AllocationsPerFrame"] = double(allocations.all) / double(frames > 0 ? frames : 1);
    state.counters["ProgramAllocationsPerFrame"] = double(allocations.program) / double(frames > 0 ? frames : 1);
    state.counters["VisibleUnits"] = bench.VisibleUnits();
    // Only the drawing is timed by zone: the update's own zones are the simulation's.
    for (int32_t frame = 0; frame < kPassTimedFrames; ++frame)
    {
        bench.Update();
        bench.passes.Start();
        bench.DrawFrame();
        bench.passes.Stop();
    }
    for (const auto& [name, milliseconds] : bench.passes.Milliseconds())
        state.counters["Pass:" + name] = milliseconds / kPassTimedFrames;
    // A frame that reported a fault drew something other than the program's frame.
    if (const std::vector<std::string> reports = bench.game.Reports(); !reports.empty())
        state.SkipWithError(
            ("the frames reported " + std::to_string(reports.size()) + " faults, the first: " + reports.front())
                .c_str());
}
BENCHMARK(StressMatchFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
} // namespace
