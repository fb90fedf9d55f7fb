// A frame of a match as its player sees it on OpenGL: the middle lane's first waves fighting on
// Highmoor, a bot match's recording played back by a presenting client with its effects, drawn by
// its main view with the overlays and floating texts painted, on the headless device (Mesa's
// llvmpipe), each frame finished before the next.
//
// Goals, on an idle 8-thread machine:
// - MatchViewFrame/AtDefaultSettings: into 1280 x 720 at the default settings (shadows, water and
//   anti-aliasing on), at most 250 ms a frame;
// - MatchViewFrame/IntoSmallTarget: the default settings into 64 x 48 with a shadow map of 64 x 64,
//   where the pixels cost next to nothing and the frame's CPU side shows, at most 10 ms a frame;
// - each: no allocation per frame. The AllocationsPerFrame counter counts every malloc-family call
//   made inside the frame's main view drawing and painting, the OpenGL driver's within the draw
//   calls included; ProgramAllocationsPerFrame those of the program's own code, which must be 0.
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "Support/CountingAllocator.h"
#include "Support/HeadlessBenchFrames.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/MiddleLaneFightView.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ShippedBenchShaders.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <epoxy/gl.h>
#include <functional>
#include <memory>

namespace
{
// A headless device of the size with every shipped shader, and the fight's view on it.
class MatchViewBench
{
public:
    MatchViewBench(const Size& size, const HighmoorMainViewScene::Quality& quality)
        : previousShaders(g_shaderSystem)
        , device(&callbacks, HeadlessBenchWindow(size))
    {
        if (!device.IsCreated())
            return;
        shaders = CreateShippedBenchShaders(device.Device());
        view = std::make_unique<MiddleLaneFightView>(device.GetGl(), *shaders, size, quality,
                                                     [this](const std::function<void()>& drawing) { Frame(drawing); });
    }

    ~MatchViewBench()
    {
        view.reset();
        if (shaders != nullptr)
            shaders->Teardown();
        shaders.reset();
        g_shaderSystem = previousShaders;
    }

    MatchViewBench(const MatchViewBench&) = delete;
    MatchViewBench& operator=(const MatchViewBench&) = delete;

    bool IsReady() const { return view != nullptr && view->IsAtFight(); }

    // The fight's frame again, finished on the device; the allocations made inside it are added.
    void DrawFrame(FrameAllocations& allocations)
    {
        Frame([&] { allocations.Count([&] { view->Render(); }); });
        glFinish();
    }

private:
    void Frame(const std::function<void()>& drawing)
    {
        callbacks.draw = [&] {
            if (!device.Device().BeginScene())
                return;
            device.Device().ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
            drawing();
            device.Device().EndScene();
        };
        device.Device().Render(false);
        callbacks.draw = nullptr;
    }

    ShaderSystem* previousShaders;

public:
    PoolRegistryScope pools;
    HeadlessBenchCallbacks callbacks;
    HeadlessGlDevice device;
    std::unique_ptr<GlShaderSystem> shaders;
    std::unique_ptr<MiddleLaneFightView> view;
};

// The default settings with a shadow map as small as the target.
HighmoorMainViewScene::Quality MatchViewSmallShadowMap()
{
    HighmoorMainViewScene::Quality small;
    small.shadowTextureSize = 64;
    return small;
}

void MatchViewFrame(benchmark::State& state, Size size, HighmoorMainViewScene::Quality quality)
{
    MatchViewBench bench(size, quality);
    if (!bench.IsReady())
    {
        state.SkipWithError("no OpenGL device or no fight to show");
        return;
    }
    TimeFramesCountingAllocations(state, [&](FrameAllocations& allocations) { bench.DrawFrame(allocations); });
    state.counters["VisibleUnits"] = double(bench.view->Scene().view->GetEntities().GetVisibleUnits().Count());
}
BENCHMARK_CAPTURE(MatchViewFrame, AtDefaultSettings, Size(1280, 720), HighmoorMainViewScene::Quality())
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(MatchViewFrame, IntoSmallTarget, Size(64, 48), MatchViewSmallShadowMap())
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
}
