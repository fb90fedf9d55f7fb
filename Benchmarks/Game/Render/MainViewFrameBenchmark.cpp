// A frame of the match as its main view draws it on OpenGL: Highmoor joined by a presenting client,
// seen from the match camera with its light, sky, water, props and decals, on the headless device
// (Mesa's llvmpipe), each frame finished before the next.
//
// Goals, on an idle 8-thread machine:
// - MainViewFrame/WithoutShadowsWaterOrAntiAliasing: into 1280 x 720 with "shadowQuality" 0,
//   "WaterQuality" 0 and "IsAntiAliasingEnabled" off, at most 50 ms a frame;
// - MainViewFrame/AtDefaultSettings: into 1280 x 720 at the default settings (shadows, water and
//   anti-aliasing on), at most 120 ms a frame;
// - MainViewFrame/PondInViewAtDefaultSettings: the default settings with a pond in view (the water's
//   two further terrain passes), at most 200 ms a frame;
// - MainViewFrame/IntoSmallTarget: the default settings into 64 x 48 with a shadow map of 64 x 64,
//   where the pixels cost next to nothing; llvmpipe still shades every vertex on the calling thread,
//   so this is the device's geometry work as much as the program's (no goal of its own);
// - MainViewFrame/IntoSmallTargetOnNoOpDriver: the same frame with Mesa's no-op driver
//   (GALLIUM_NOOP=1), which takes every call and does none of the device's work, so that what is
//   left is the frame's CPU side, the program's and the driver's own bookkeeping: at most 2 ms a
//   frame. Mesa reads the switch once per process: `make bench` runs this case in a process of its
//   own, and it is registered only there;
// - each: no allocation per frame. The AllocationsPerFrame counter counts every malloc-family call
//   made inside the main view's RenderUpdate, the OpenGL driver's within the draw calls included;
//   ProgramAllocationsPerFrame those of the program's own code, which must be 0.
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "Game/Terrain/PropInstance.h"
#include "Game/Terrain/TerrainProps.h"
#include "Support/CountingAllocator.h"
#include "Support/HeadlessBenchFrames.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/HighmoorMainViewScene.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/ShippedBenchShaders.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <epoxy/gl.h>
#include <memory>

namespace
{
// The shipped data, a headless device of the size with the scene's shaders, and the scene.
class MainViewBench
{
public:
    MainViewBench(const Size& size, const HighmoorMainViewScene::Quality& quality)
        : previousShaders(g_shaderSystem)
        , device(&callbacks, HeadlessBenchWindow(size))
    {
        if (!device.IsCreated())
            return;
        shaders = CreateShippedBenchShaders(device.Device());
        scene = std::make_unique<HighmoorMainViewScene>(
            device.GetGl(), Viewport(uint32_t(size.width), uint32_t(size.height), 0.0f, 1.0f), quality);
    }

    ~MainViewBench()
    {
        scene.reset();
        if (shaders != nullptr)
            shaders->Teardown();
        shaders.reset();
        g_shaderSystem = previousShaders;
    }

    MainViewBench(const MainViewBench&) = delete;
    MainViewBench& operator=(const MainViewBench&) = delete;

    bool IsReady() const { return scene != nullptr; }

    // One frame, finished on the device; the allocations made inside the main view's frame are
    // added to allocations.
    void DrawFrame(FrameAllocations& allocations)
    {
        callbacks.draw = [&] {
            if (!device.Device().BeginScene())
                return;
            device.Device().ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
            allocations.Count([&] { scene->Render(); });
            device.Device().EndScene();
        };
        device.Device().Render(false);
        glFinish();
    }

private:
    ShaderSystem* previousShaders;

public:
    PoolRegistryScope pools;
    ScopedTempFolder userFolder{true};
    ScopedWorldSystems systems;
    ScopedSettingSystem settings;
    HeadlessBenchCallbacks callbacks;
    HeadlessGlDevice device;
    std::unique_ptr<GlShaderSystem> shaders;
    std::unique_ptr<HighmoorMainViewScene> scene;
};

HighmoorMainViewScene::Quality Off()
{
    HighmoorMainViewScene::Quality off;
    off.shadowQuality = 0;
    off.waterQuality = 0;
    off.isAntiAliasingEnabled = false;
    return off;
}

// The default settings with a shadow map as small as the target, whose texels cost nothing either.
HighmoorMainViewScene::Quality SmallShadowMap()
{
    HighmoorMainViewScene::Quality small;
    small.shadowTextureSize = 64;
    return small;
}

enum class MainViewBenchView
{
    MatchCamera,
    // Over the map's first water placement: the frame takes the water path.
    Pond,
};

void MainViewFrame(benchmark::State& state, Size size, HighmoorMainViewScene::Quality quality,
                   MainViewBenchView view = MainViewBenchView::MatchCamera)
{
    MainViewBench bench(size, quality);
    if (!bench.IsReady())
    {
        state.SkipWithError("no OpenGL device");
        return;
    }
    if (view == MainViewBenchView::Pond)
    {
        for (const PropInstance& placement : bench.scene->client->GetTerrainProps().GetStaticInstances())
            if (placement.renderWithWater)
            {
                bench.scene->view->GetCamera().SetFocusPosition(
                    Vector3(placement.position.x, 0.0f, placement.position.y));
                break;
            }
    }
    TimeFramesCountingAllocations(state, [&](FrameAllocations& allocations) { bench.DrawFrame(allocations); });
    state.counters["VisiblePatches"] = double(bench.scene->view->GetVisiblePatches().Count());
}
BENCHMARK_CAPTURE(MainViewFrame, WithoutShadowsWaterOrAntiAliasing, Size(1280, 720), Off())
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(MainViewFrame, AtDefaultSettings, Size(1280, 720), HighmoorMainViewScene::Quality())
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(MainViewFrame, PondInViewAtDefaultSettings, Size(1280, 720), HighmoorMainViewScene::Quality(),
                  MainViewBenchView::Pond)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(MainViewFrame, IntoSmallTarget, Size(64, 48), SmallShadowMap())
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

[[maybe_unused]] const bool g_isNoOpDriverCaseRegistered =
    std::getenv("GALLIUM_NOOP") != nullptr &&
    benchmark::RegisterBenchmark("MainViewFrame/IntoSmallTargetOnNoOpDriver",
                                 [](benchmark::State& state) { MainViewFrame(state, Size(64, 48), SmallShadowMap()); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0)
            ->UseRealTime() != nullptr;
}
