// The main view's 2D layer over a crowded fight: the status overlays of 10 heroes and of 200 other
// units with their bars, and 50 floating texts, painted into the painter and flushed through 2D
// batches that draw nothing, so that what is measured is the overlays' own work and the painter's.
// The units stand on the shipped map in a client world, all in view and detected (with the few
// the map places in view).
//
// Goal, on an idle 8-thread machine: MainViewOverlaysBenchmark under 1 ms a frame, with no heap
// allocation per frame while painting (the AllocationsPerFrame counter counts every malloc-family
// call from the overlays' and the floating texts' painting into the painter).
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Viewport.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/CountingAllocator.h"
#include "Support/FakeMatchClient.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace
{
constexpr int32_t kOverlayBenchHeroes = 10;
constexpr int32_t kOverlayBenchUnits = 200;
constexpr int32_t kOverlayBenchTexts = 50;

// The shipped map in a client world seen from above its middle, the units on a grid under the
// camera, their overlays drawn with the recording painter's brushes.
class OverlaysBench
{
public:
    OverlaysBench()
    {
        g_mainViewFloatingTextInstanceListNodeFactory = instancePool.get();
        view = std::make_unique<MainView>(fake);
        fake.world = &world;
        world.LoadWorld("Highmoor_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(20261230, seats, DebugWorldState(), "Highmoor_Open");
        world.SetWorldClient(&fake, nullptr);
        world.SetUnitRenderClock(view.get());
        fake.activePlayerIndex = 0;
        fake.activeTeamIndex = 0;
        UseRecordingBrushes();

        Camera& camera = view->GetCamera();
        camera.viewport = Viewport(1280u, 720u, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(95.0f, 40.0f, -10.0f), Vector3(95.0f, 0.0f, 25.0f), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        World::RandModifiableScope simulating(world);
        for (int32_t i = 0; i < kOverlayBenchHeroes + kOverlayBenchUnits; ++i)
        {
            const bool isHero = i < kOverlayBenchHeroes;
            const char* name = isHero ? (i % 2 == 0 ? "Hero_Marrowind" : "Hero_Sedgeborn") : "Minion_Fenguard";
            EntityDefId id;
            id.SetName(name);
            CreateUnitParams params(
                id.GetProxyUnit(),
                Vector3(80.0f + static_cast<float>(i % 15) * 2.0f, 0.0f, 10.0f + static_cast<float>(i / 15) * 2.0f),
                Matrix33());
            params.teamIndex = i % 2;
            params.playerIndex = isHero && i < 2 ? i : -1;
            Entity* unit = world.Entities().CreateUnit(params);
            // A unit not created is missing from the view's count, which the benchmark checks.
            if (unit == nullptr)
                continue;
            unit->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::MinionSmall;
            fake.detectedUnits.push_back(unit);
            if (i < kOverlayBenchTexts)
            {
                MainViewFloatingTextInstance text;
                text.Setup(MainViewFloatingTextType::PhysicalDamage, unit, "125");
                view->GetFloatingText().AddInstance(text);
            }
        }
        fake.activeTeamIndex = -1;
        fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        fake.activeTeamIndex = 0;
        view->GetEntities().Update(view->GetFrameCount(), 0.0f, camera, false);
        params.painter = &recording.painter;
        // Nothing listens to the items drawn.
        recording.painter.SetHookEvents(false);
    }

    ~OverlaysBench()
    {
        view->GetFloatingText().Clear();
        view->GetEntities().Clear();
        world.SetUnitRenderClock(nullptr);
        world.TeardownState();
        world.SetWorldClient(nullptr, nullptr);
        world.Teardown();
        view.reset();
        g_mainViewFloatingTextInstanceListNodeFactory = nullptr;
    }

    OverlaysBench(const OverlaysBench&) = delete;
    OverlaysBench& operator=(const OverlaysBench&) = delete;

    int32_t VisibleCount() const { return view->GetEntities().GetVisibleUnits().Count(); }

    // One frame of the 2D layer; the allocations made while painting into the painter are added
    // to allocations. The flush runs through the recording batches, whose records are the test
    // doubles' own allocations: timed, not counted.
    void Paint(uint64_t& allocations)
    {
        recording.painter.StartPainting(Rect(0, 0, 1280, 720));
        const uint64_t before = CountingAllocator::AllocationCount();
        view->GetOverlays().RenderOverlays(params);
        view->GetOverlays().RenderPlayerNames();
        view->GetFloatingText().Render(view->GetCamera(), recording.painter);
        allocations += CountingAllocator::AllocationCount() - before;
        recording.painter.StopPainting();
    }

private:
    void UseRecordingBrushes()
    {
        UserInterfaceConstData& constData = g_worldConst->userInterface;
        for (int32_t set = 0; set < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++set)
        {
            MainViewHeroOverlayData& data = constData.mainViewHeroOverlay.specificOverlayDatas[set];
            data.activePlayerUnderlay.SetName("Bench_Plain");
            data.alliedPlayerUnderlay.SetName("Bench_Plain");
            data.enemyPlayerUnderlay.SetName("Bench_Plain");
        }
        constData.mainViewHeroOverlay.barRemainingBrush.SetName("Bench_Plain");
        constData.mainViewHeroOverlay.laggedBarBrush.SetName("Bench_Plain");
        constData.mainViewHeroOverlay.lostBarBrush.SetName("Bench_Plain");
        for (int32_t kind = 0; kind < kUnitHealthBarTypeCount; ++kind)
            constData.mainViewNonHeroCompositeStatus.backdropDatas[kind].underlay.SetName("Bench_Plain");
    }

    // The brushes' set goes first: the world's data folder then stays the current one.
    RecordingPainter recording{{"Bench_Plain"}};
    ScopedWorldSystems systems;
    std::unique_ptr<ListNodeFactory> instancePool{CreateMainViewFloatingTextInstanceListNodeFactory()};
    FakeMatchClient fake;
    World world{"Client"};
    std::unique_ptr<MainView> view;
    MainViewRenderParams params;
};

void MainViewOverlaysBenchmark(benchmark::State& state)
{
    OverlaysBench bench;
    if (bench.VisibleCount() < kOverlayBenchHeroes + kOverlayBenchUnits)
    {
        const std::string error = "only " + std::to_string(bench.VisibleCount()) + " units in view";
        state.SkipWithError(error.c_str());
        return;
    }
    uint64_t allocations = 0;
    // The first frame sizes the painter's text buffers.
    bench.Paint(allocations);
    allocations = 0;
    for (auto _ : state)
        bench.Paint(allocations);
    state.counters["AllocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(MainViewOverlaysBenchmark)->Unit(benchmark::kMicrosecond);
} // namespace
