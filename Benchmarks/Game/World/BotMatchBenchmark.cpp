#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldGameOver.h"
#include "Support/CountingAllocator.h"
#include "Support/HeadlessMatch.h"
#include "Support/ShippedHeroes.h"
#include "Support/TimedReplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr const char* kGameMode = "Highmoor_Skirmish";
constexpr int32_t kSeed = 20261217;
// The whole-match benchmarks play the match the tests play to its end: it ends by a keep's fall at
// its end, while the match of kSeed is still undecided at the budget's end.
constexpr int32_t kWholeMatchSeed = 11;
constexpr double kTicksPerSecond = 100.0;
// The match's first minute and a half: the waves are out and the heroes on their lanes.
constexpr int32_t kWarmUpTicks = 9000;
constexpr int32_t kMeasuredTicks = 3000;
// A skirmish between bots ends within 35 minutes of match time.
constexpr int32_t kMatchTickBudget = 210000;
constexpr int32_t kHardBotPeriod = 20;
constexpr int32_t kTeamAiPeriod = 50;
constexpr float kTeamAiSeconds = 0.5f;
// A running match's host takes the whole checksum every 100th tick.
constexpr int32_t kWholeChecksumInterval = 100;
constexpr int32_t kWholeChecksums = 100;

// The skirmish's seats with the given number of the shipped heroes in turn: the first two, or all
// ten, one to a seat.
PlayerSlots BotSeats(const benchmark::State& state)
{
    std::vector<const char*> heroes = ShippedHeroNames();
    heroes.resize(static_cast<size_t>(state.range(0)));
    return HeadlessMatch::BotSeats(heroes);
}

void NoCommands(HeadlessMatch&, int32_t)
{
}

// The CPU time of the calling thread in microseconds: on a shared machine a tick is charged only for
// the time it ran, not for the time another process held the core.
double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// The value below which the given share of the sorted times lies.
double Percentile(const std::vector<double>& sorted, int32_t percent)
{
    return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<size_t>(percent) / 100)];
}

// One part's own checksum, as the world sums it.
uint32_t PartSum(const Checksummable& part)
{
    int32_t checksum = 0;
    part.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

void RunTick(World& world)
{
    world.SetTick(world.GetTick() + 1);
    world.ExecuteTick();
}

// The ticks up to the given one, with the whole checksum every 100th tick as a running match's host
// takes it, so that the checksums measured after them find their kept sums as the match leaves them.
void RunTicksTakingChecksums(World& world, int32_t lastTick)
{
    const WorldChecksumParams params = WorldChecksumParams::Whole();
    while (world.GetTick() < lastTick)
    {
        RunTick(world);
        if (world.GetTick() % kWholeChecksumInterval == 0)
            benchmark::DoNotOptimize(world.CalculateChecksum(params));
    }
}

// The computer players' two passes of one tick, as the simulation schedules them for Hard bots.
void RunComputerPlayers(World& world, WorldSimulationSteps& steps, int32_t tick)
{
    World::RandModifiableScope simulating(world);
    if (tick % kHardBotPeriod == 0)
    {
        const EntityList& players = world.Entities().Players();
        for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
            steps.UpdatePlayerAi(**i);
    }
    if (tick % kTeamAiPeriod == 0)
    {
        const EntityList& teams = world.Entities().EntitiesOfType(EntityType::Team);
        for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
            steps.UpdateTeamAi(**i, kTeamAiSeconds);
    }
}
} // namespace

// Each benchmark runs twice: with the first two shipped heroes in turn on the seats (argument 2) and
// with the ten shipped heroes, one to a seat (argument 10).

// The shipped skirmish with a computer player on every seat, measured tick by tick after its first
// minute and a half: heroes, lane waves, creep camps, towers and the bots all at work. Goals: a mean
// of at most 0.1 ms per tick, a 99th percentile ("P99Milliseconds") of at most 1 ms, and no heap
// allocation per tick ("HeapAllocationsPerTick"). Each tick is timed by the thread's CPU time, as
// the whole-match benchmark below is, so a loaded machine does not charge it for other processes.
static void BotSkirmishTick(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kSeed, kGameMode);
    World& world = match.Host();
    while (world.GetTick() < kWarmUpTicks)
        RunTick(world);
    std::vector<double> milliseconds;
    milliseconds.reserve(kMeasuredTicks);
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        const double start = ThreadMicroseconds();
        RunTick(world);
        const double taken = ThreadMicroseconds() - start;
        state.SetIterationTime(taken * 1e-6);
        milliseconds.push_back(taken * 1e-3);
    }
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["P99Milliseconds"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["HeapAllocationsPerTick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Ticks of a match already over would measure nothing.
    state.counters["GameOver"] = world.GetGameOver().IsGameOver() ? 1 : 0;
}
BENCHMARK(BotSkirmishTick)->Arg(2)->Arg(10)->Iterations(kMeasuredTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same skirmish between bots, every tick of it from the first to the game's end, each timed on
// its own: the ticks that run the computer players' passes (every 20th, 50th and 100th) are among
// them. Goals: a mean ("MeanMicroseconds") of at most 100 us, a 99th percentile ("P99Microseconds")
// of at most 1 ms, and no heap allocation per tick ("HeapAllocationsPerTick", every malloc-family
// call counted). "P50Microseconds" and "MaxMicroseconds" show the typical and the slowest tick;
// "GameOver" that the match ended within its budget.
static void BotMatchEveryTick(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        HeadlessMatch match(BotSeats(state), kWholeMatchSeed, kGameMode);
        World& world = match.Host();
        std::vector<double> microseconds;
        microseconds.reserve(kMatchTickBudget);
        state.ResumeTiming();
        const uint64_t before = CountingAllocator::AllocationCount();
        while (!world.GetGameOver().IsGameOver() && world.GetTick() < kMatchTickBudget)
        {
            const double start = ThreadMicroseconds();
            RunTick(world);
            microseconds.push_back(ThreadMicroseconds() - start);
        }
        const uint64_t allocations = CountingAllocator::AllocationCount() - before;
        state.PauseTiming();
        double total = 0.0;
        for (const double each : microseconds)
            total += each;
        std::sort(microseconds.begin(), microseconds.end());
        const double ticks = static_cast<double>(microseconds.size());
        state.counters["Ticks"] = ticks;
        state.counters["MeanMicroseconds"] = total / ticks;
        state.counters["P50Microseconds"] = Percentile(microseconds, 50);
        state.counters["P99Microseconds"] = Percentile(microseconds, 99);
        state.counters["MaxMicroseconds"] = microseconds.back();
        state.counters["HeapAllocationsPerTick"] = static_cast<double>(allocations) / ticks;
        state.counters["GameOver"] = world.GetGameOver().IsGameOver() ? 1 : 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BotMatchEveryTick)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The whole checksum (systems, every entity's contents and the grids) as a running match's host takes
// it: once every 100th tick of the ten-seat skirmish after its first minute and a half (taken at the
// same cadence from the match's start, untimed), the other 99 ticks' work run between, so that each checksum meets the
// caches as that work left them and sums state those ticks changed. Only the checksum is timed, by the thread's CPU
// time. Goals: a mean of at most 50 us a checksum, and no heap allocation in it ("HeapAllocationsPerChecksum");
// "P50Microseconds" shows the typical checksum, "P99Microseconds" and "MaxMicroseconds" the slowest.
static void WholeChecksumAtMatchCadence(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kSeed, kGameMode);
    World& world = match.Host();
    RunTicksTakingChecksums(world, kWarmUpTicks);
    const WorldChecksumParams params = WorldChecksumParams::Whole();
    std::vector<double> microseconds;
    microseconds.reserve(kWholeChecksums);
    uint64_t allocations = 0;
    for (auto _ : state)
    {
        do
            RunTick(world);
        while (world.GetTick() % kWholeChecksumInterval != 0);
        const uint64_t before = CountingAllocator::AllocationCount();
        const double start = ThreadMicroseconds();
        const WorldChecksum checksum = world.CalculateChecksum(params);
        const double taken = ThreadMicroseconds() - start;
        allocations += CountingAllocator::AllocationCount() - before;
        benchmark::DoNotOptimize(checksum);
        state.SetIterationTime(taken * 1e-6);
        microseconds.push_back(taken);
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["P50Microseconds"] = Percentile(microseconds, 50);
    state.counters["P99Microseconds"] = Percentile(microseconds, 99);
    state.counters["MaxMicroseconds"] = microseconds.back();
    state.counters["HeapAllocationsPerChecksum"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["GameOver"] = world.GetGameOver().IsGameOver() ? 1 : 0;
}
BENCHMARK(WholeChecksumAtMatchCadence)
    ->Arg(10)
    ->Iterations(kWholeChecksums)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same checksum at the same cadence, taken part by part, each part timed by the thread's CPU
// time, so that the part a checksum at the match's cadence pays for is named by figures: every
// entity kind's sum ("<Kind>Microseconds", over "<Kind>Count" entities), then each kind summed again
// at once ("<Kind>WarmMicroseconds": warm caches, every kept sum known), then the systems' and the
// grids' sums. The time of the benchmark is the total of the first pass, the systems and the grids;
// "LapMicroseconds" is what one reading of the clock costs, which each part's figure holds once.
static void WholeChecksumPartsAtMatchCadence(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kSeed, kGameMode);
    World& world = match.Host();
    RunTicksTakingChecksums(world, kWarmUpTicks);
    const WorldEntities& entities = world.Entities();
    FixedArray<double, kEntityTypeCount> coldKinds{};
    FixedArray<double, kEntityTypeCount> warmKinds{};
    double systemsMicroseconds = 0.0;
    double gridsMicroseconds = 0.0;
    double lapMicroseconds = 0.0;
    uint32_t sums = 0;
    for (auto _ : state)
    {
        do
            RunTick(world);
        while (world.GetTick() % kWholeChecksumInterval != 0);
        double start = ThreadMicroseconds();
        const auto lap = [&start] {
            const double now = ThreadMicroseconds();
            const double taken = now - start;
            start = now;
            return taken;
        };
        double total = 0.0;
        for (int32_t type = 0; type < kEntityTypeCount; ++type)
        {
            sums += entities.GetKindChecksum(static_cast<EntityType>(type));
            const double taken = lap();
            coldKinds[type] += taken;
            total += taken;
        }
        for (int32_t type = 0; type < kEntityTypeCount; ++type)
        {
            sums += entities.GetKindChecksum(static_cast<EntityType>(type));
            warmKinds[type] += lap();
        }
        sums += PartSum(world.Teams()) + PartSum(world.Players()) + PartSum(world.Physics()) +
                PartSum(world.Simulation()) + PartSum(world.GetGameOver()) + PartSum(world.Statistics()) +
                PartSum(world.GetMetaEntitiesState()) + PartSum(world.Quests()) + PartSum(world.DayNight()) +
                PartSum(world.Surrender()) + PartSum(world.GetDebugWorldState());
        if (world.GetScript() != nullptr)
            sums += PartSum(*world.GetScript());
        const double systems = lap();
        sums += PartSum(world.GetDetectGrid()) + PartSum(world.UnitPatchGridForPhysics()) +
                PartSum(world.UnitPatchGridForAi()) + world.GetNavMesh().GetChecksum() +
                PartSum(world.GetTerrainPropSurfaceForPhysics());
        const double grids = lap();
        lapMicroseconds += lap();
        systemsMicroseconds += systems;
        gridsMicroseconds += grids;
        state.SetIterationTime((total + systems + grids) * 1e-6);
    }
    benchmark::DoNotOptimize(sums);
    const double checksums = static_cast<double>(state.iterations());
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
    {
        const std::string kind = GetEnumName(GetEnumNames(EntityType()), type);
        state.counters[kind + "Microseconds"] = coldKinds[type] / checksums;
        state.counters[kind + "WarmMicroseconds"] = warmKinds[type] / checksums;
        state.counters[kind + "Count"] =
            static_cast<double>(entities.EntitiesOfType(static_cast<EntityType>(type)).Count());
    }
    state.counters["SystemsMicroseconds"] = systemsMicroseconds / checksums;
    state.counters["GridsMicroseconds"] = gridsMicroseconds / checksums;
    state.counters["LapMicroseconds"] = lapMicroseconds / checksums;
}
BENCHMARK(WholeChecksumPartsAtMatchCadence)
    ->Arg(10)
    ->Iterations(kWholeChecksums)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The parts of a unit that every whole checksum sums afresh (the unit keeps the sum of its other
// parts by marks at their writers), each summed over every unit at the same cadence, so that the
// part a checksum of the units pays for is named by figures: first while the ticks since the last
// checksum have left it cold ("<Part>Microseconds"), then again at once ("<Part>WarmMicroseconds"),
// beside the share of the units whose part sums what it summed at the checksum before
// ("<Part>HeldShare"), which a sum kept by marks at the part's writers would not read again.
// "WalkMicroseconds" is what reaching every unit costs before the first part. The whole checksum
// is taken after them, untimed, as the match takes it; the time of the benchmark is the cold total.
static void UnitChecksumPartsAtMatchCadence(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kSeed, kGameMode);
    World& world = match.Host();
    RunTicksTakingChecksums(world, kWarmUpTicks);
    const WorldChecksumParams params = WorldChecksumParams::Whole();
    const EntityList& units = world.Entities().EntitiesOfType(EntityType::Unit);
    constexpr int32_t kParts = 7;
    using PartSums = std::array<uint32_t, kParts>;
    const char* const names[kParts] = {"MovePhysics", "Ai", "Basis", "Orders", "Detect", "Damage", "AutoCastAi"};
    const auto part = [](const IUnit& unit, int32_t index) -> const Checksummable& {
        const Checksummable* const parts[kParts] = {&unit.movePhysics, &unit.ai,     &unit.basis,     &unit.orders,
                                                    &unit.detect,      &unit.damage, &unit.autoCastAi};
        return *parts[index];
    };
    FixedArray<double, kParts> cold{};
    FixedArray<double, kParts> warm{};
    FixedArray<double, kParts> held{};
    double walkMicroseconds = 0.0;
    double compared = 0.0;
    std::map<int32_t, PartSums> last;
    std::map<int32_t, PartSums> now;
    uint32_t sums = 0;
    for (auto _ : state)
    {
        do
            RunTick(world);
        while (world.GetTick() % kWholeChecksumInterval != 0);
        double start = ThreadMicroseconds();
        const auto lap = [&start] {
            const double at = ThreadMicroseconds();
            const double taken = at - start;
            start = at;
            return taken;
        };
        units.ForEachValue([&sums](const Entity* entity) { sums += entity->IUnit() != nullptr ? 1u : 0u; });
        walkMicroseconds += lap();
        double total = 0.0;
        for (int32_t index = 0; index < kParts; ++index)
        {
            units.ForEachValue([&](const Entity* entity) { sums += PartSum(part(*entity->IUnit(), index)); });
            const double taken = lap();
            cold[index] += taken;
            total += taken;
            units.ForEachValue([&](const Entity* entity) { sums += PartSum(part(*entity->IUnit(), index)); });
            warm[index] += lap();
        }
        state.SetIterationTime(total * 1e-6);
        now.clear();
        units.ForEachValue([&](const Entity* entity) {
            PartSums& partSums = now[entity->GetId()];
            for (int32_t index = 0; index < kParts; ++index)
                partSums[static_cast<size_t>(index)] = PartSum(part(*entity->IUnit(), index));
            const auto before = last.find(entity->GetId());
            if (before == last.end())
                return;
            compared += 1.0;
            for (int32_t index = 0; index < kParts; ++index)
            {
                if (before->second[static_cast<size_t>(index)] == partSums[static_cast<size_t>(index)])
                    held[index] += 1.0;
            }
        });
        last.swap(now);
        benchmark::DoNotOptimize(world.CalculateChecksum(params));
    }
    benchmark::DoNotOptimize(sums);
    const double checksums = static_cast<double>(state.iterations());
    for (int32_t index = 0; index < kParts; ++index)
    {
        const std::string name = names[index];
        state.counters[name + "Microseconds"] = cold[index] / checksums;
        state.counters[name + "WarmMicroseconds"] = warm[index] / checksums;
        state.counters[name + "HeldShare"] = compared > 0.0 ? held[index] / compared : 0.0;
    }
    state.counters["WalkMicroseconds"] = walkMicroseconds / checksums;
    state.counters["UnitCount"] = static_cast<double>(units.Count());
}
BENCHMARK(UnitChecksumPartsAtMatchCadence)
    ->Arg(10)
    ->Iterations(kWholeChecksums)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same match's computer players alone, ten heroes with their team AIs, while the rest of the
// world stands still after the warm-up. Goal: at most 20 us per tick on average.
static void ComputerPlayerPasses(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kSeed, kGameMode);
    World& world = match.Host();
    while (world.GetTick() < kWarmUpTicks)
        RunTick(world);
    WorldSimulationSteps steps;
    int32_t tick = world.GetTick();
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        RunComputerPlayers(world, steps, ++tick);
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerTick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["BotHeroes"] = static_cast<double>(world.Entities().Players().Count());
}
BENCHMARK(ComputerPlayerPasses)->Arg(2)->Arg(10)->Iterations(kMeasuredTicks)->Unit(benchmark::kMicrosecond);

// The whole bot skirmish recorded on the host to its end, then played back from its file on a
// client world as a replay's long jump runs it. Goals: the replay runs at least 100 times as fast
// as the match ("TimesRealTime"), and the recording takes at most 2 KB per second of match
// ("BytesPerMatchSecond").
static void BotMatchReplay(benchmark::State& state)
{
    HeadlessMatch match(BotSeats(state), kWholeMatchSeed, kGameMode);
    const int32_t endTick = match.RunHostToGameOver(kMatchTickBudget, NoCommands, false);
    if (endTick == -1)
    {
        state.SkipWithError("the match did not end within its budget");
        return;
    }
    const double recordedBytes = static_cast<double>(std::filesystem::file_size(match.RecordingPath()));
    if (!ReplayEachIteration(state, match))
        return;
    const double matchSeconds = endTick / kTicksPerSecond;
    state.counters["MatchSeconds"] = matchSeconds;
    state.counters["BytesPerMatchSecond"] = recordedBytes / matchSeconds;
    state.counters["TimesRealTime"] = benchmark::Counter(matchSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BotMatchReplay)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
