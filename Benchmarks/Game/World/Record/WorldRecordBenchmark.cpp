#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Support/HeadlessMatch.h"
#include "Support/TestSeats.h"
#include "Support/TimedReplay.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

namespace
{
// A minute of match.
constexpr int32_t kMatchTicks = 6000;
constexpr double kRecordTicksPerSecond = 100.0;

// Ten human players, each sending a command five times a second: moves and attack moves about the
// middle of the map, as busy players do.
void SteadyCommands(HeadlessMatch& match, int32_t tick)
{
    if (tick % 20 != 0)
        return;
    for (int32_t player = 0; player < 10; ++player)
    {
        const float x = 80.0f + static_cast<float>((tick / 20 + 7 * player) % 30);
        const float z = 15.0f + static_cast<float>((tick / 20 + 3 * player) % 20);
        if ((tick / 20 + player) % 2 == 0)
        {
            HeroMoveToPositionCommand move;
            move.x = x;
            move.z = z;
            match.Issue(move, player);
        }
        else
        {
            HeroAttackPositionCommand attack;
            attack.x = x;
            attack.z = z;
            match.Issue(attack, player);
        }
    }
}

PlayerSlots HumanSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    for (int32_t seat = 0; seat < seats.Count(); ++seat)
    {
        SeatHuman(seats.Slot(seat), "Seat");
        seats.Slot(seat)._heroState._heroDefId.SetName(seat % 2 == 0 ? "Hero_Marrowind" : "Hero_Sedgeborn");
    }
    return seats;
}
} // namespace

// A minute of a ten-player match recorded on the host, then played back on a client world from
// its file to its end, as a replay's long jump runs it. Goals: the recording takes at most 2 KB per
// second of match ("BytesPerMatchSecond"), and the replay runs at least 100 times as fast as the
// match ("TimesRealTime", seconds of match replayed per second).
static void WorldRecordReplay(benchmark::State& state)
{
    HeadlessMatch match(HumanSeats(), 20261216, "Highmoor_Skirmish");
    if (!match.RunHost(kMatchTicks, SteadyCommands, false))
    {
        state.SkipWithError("the match could not be recorded");
        return;
    }
    const double recordedBytes = static_cast<double>(std::filesystem::file_size(match.RecordingPath()));
    if (!ReplayEachIteration(state, match))
        return;
    const double matchSeconds = kMatchTicks / kRecordTicksPerSecond;
    state.counters["BytesPerMatchSecond"] = recordedBytes / matchSeconds;
    state.counters["TimesRealTime"] = benchmark::Counter(matchSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(WorldRecordReplay)->Unit(benchmark::kMillisecond)->UseRealTime();
