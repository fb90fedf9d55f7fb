#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/BenchSetUp.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TickAllocations.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace
{
// A lane fight on the shipped map that the units' own AI runs: forty units, twenty a side, in
// two facing groups of minions across the open middle, each side backed by a tower.
class LaneFight
{
public:
    static constexpr int32_t kMinionsPerSide = 19;

    LaneFight()
    {
        world.LoadWorld("Highmoor_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(20261215, seats, DebugWorldState(), "Highmoor_Open");
        World::RandModifiableScope simulating(world);
        for (int32_t i = 0; i < kMinionsPerSide; ++i)
        {
            const float z = 16.5f + static_cast<float>(i);
            CreateUnit(i % 3 == 0 ? "Minion_Reedslinger" : "Minion_Fenguard", 0, 93.5f, z);
            CreateUnit(i % 3 == 0 ? "Minion_Reedslinger" : "Minion_Fenguard", 1, 97.5f, z);
        }
        CreateUnit("Tower_Highmoor", 0, 89.5f, 25.5f);
        CreateUnit("Tower_Highmoor", 1, 101.5f, 25.5f);
    }

    ~LaneFight()
    {
        world.TeardownState();
        world.Teardown();
    }

    LaneFight(const LaneFight&) = delete;
    LaneFight& operator=(const LaneFight&) = delete;

    World& GetWorld() { return world; }
    // The first unit that was not created, empty when every one was.
    const std::string& Refusal() const { return refusal; }

private:
    void CreateUnit(const char* defName, int32_t teamIndex, float x, float z)
    {
        EntityDefId id;
        id.SetName(defName);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
        params.teamIndex = teamIndex;
        if (world.Entities().CreateUnit(params) == nullptr && refusal.empty())
            refusal = std::string(defName) + " was not created";
    }

    ScopedWorldSystems systems;
    World world{"Server"};
    std::string refusal;
};
} // namespace

// Whole world ticks of the lane fight, the unit AI's updates (every 20th tick) and scans (every
// 50th) among them, from its first tick on. Goal: a mean of at most 0.1 ms per tick for the
// whole tick, with no heap allocation per tick ("HeapAllocationsPerTick").
static void UnitAiLaneFight(benchmark::State& state)
{
    LaneFight fight;
    if (!IsSetUp(state, fight.Refusal()))
        return;
    World& world = fight.GetWorld();
    RunTicksCountingAllocations(state, world);
}
BENCHMARK(UnitAiLaneFight)->Iterations(2000)->Unit(benchmark::kMicrosecond);
