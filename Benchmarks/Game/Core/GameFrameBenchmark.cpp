// The program's own frame: the stress test's match with its first client, drawn through the game's
// OnRender as the program draws it while its own client does not play (the first stress client's
// view, its 2D layer and the window tree), into 1280 x 720 at the quality a fresh start chooses (the
// render settings' defaults), on the headless device (Mesa's llvmpipe), with every system the main
// view draws with made as the program makes them. Between frames the game's update runs the five
// 10 ms steps a frame stands for, untimed, so the match runs on under the camera.
//
// Goal, on an idle 8-thread machine: at most 50 ms a frame, which keeps the lock-step loop at real
// time (five 10 ms steps a frame). Beside it, "Pass:<zone>" gives each of the profiler's zones
// of the frame's drawing in milliseconds a frame (a zone's time holds the zones within it), timed
// over frames of their own with the device finished at every zone's end (PassTimingProfiler), so
// the pass that costs is named by figures; "VisibleUnits" shows what the view had to draw. No
// allocation of the program's own per frame ("ProgramAllocationsPerFrame"; "AllocationsPerFrame"
// counts the driver's too).
#include "Core/Render/RenderParams.h"
#include "Game/Core/GameStressTest.h"
#include "Game/Render/MainView.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/BenchSetUp.h"
#include "Support/HeadlessBenchFrames.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/MainViewRenderSystems.h"
#include "Support/MatchViewPresentation.h"
#include "Support/PassTimingProfiler.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ShippedBenchShaders.h"
#include "Support/StressTestGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <string>

namespace
{
constexpr int32_t kStepsPerFrame = 5;
constexpr float kFrameSeconds = 0.05f;
constexpr uint32_t kRenderSeed = 20261231;
// The match runs this many frames after the first client plays, so that the waves are out.
constexpr int32_t kWarmUpFrames = 400;
constexpr int32_t kPassTimedFrames = 10;
// How long the first client may take to join and load.
constexpr std::chrono::seconds kJoinDeadline{120};

class GameFrameBench
{
public:
    GameFrameBench()
        : previousShaders(g_shaderSystem)
        , previousDevice(g_renderDevice)
        , device(&callbacks, HeadlessBenchWindow(Size(1280, 720)))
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
        GameStressTest& stress = game.StressTest();
        stress.clientCount.SetValue(1);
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
            refusal = "the first stress client stopped playing";
    }

    ~GameFrameBench()
    {
        callbacks.draw = nullptr;
        if (game.game != nullptr)
            game.StressTest().Teardown();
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
    StressTestGame game;
    ScopedSettingSystem settings;
    HeadlessBenchCallbacks callbacks;
    HeadlessGlDevice device;
    std::unique_ptr<GlShaderSystem> shaders;
    std::unique_ptr<MainViewRenderSystems> systems;
    std::unique_ptr<MatchViewPresentation> presentation;
    std::unique_ptr<MatchViewTexts> texts;
    PassTimingProfiler passes;

private:
    std::string refusal;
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
}
BENCHMARK(StressMatchFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
} // namespace
