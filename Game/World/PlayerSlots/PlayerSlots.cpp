#include "Game/World/PlayerSlots/PlayerSlots.h"

#include "Core/Utility/Output.h"

#include <initializer_list>

namespace
{
// A run of seats of one team, all free or all computer players.
struct SeatRun
{
    int32_t teamIndex;
    int32_t count;
    bool isAi;
};

constexpr int32_t kMaxRunCount = 3;

// The runs of a configuration, in seat order; the number of runs, 0 for an invalid configuration.
int32_t GetSeatRuns(PlayerSlotConfiguration configuration, SeatRun (&runs)[kMaxRunCount])
{
    const auto set = [&runs](std::initializer_list<SeatRun> list) {
        int32_t count = 0;
        for (const SeatRun& run : list)
            runs[count++] = run;
        return count;
    };
    switch (configuration)
    {
    case PlayerSlotConfiguration::TwoTeams_FivePlayers:
        return set({{0, 5, false}, {1, 5, false}});
    case PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi:
        return set({{0, 5, false}, {1, 5, true}});
    case PlayerSlotConfiguration::TwoTeams_TwoPlayers:
        return set({{0, 2, false}, {1, 2, false}});
    case PlayerSlotConfiguration::TwoTeams_OnePlayer:
        return set({{0, 1, false}, {1, 1, false}});
    case PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi:
    case PlayerSlotConfiguration::TryHero_NoAlly:
        return set({{0, 1, false}, {1, 1, true}});
    case PlayerSlotConfiguration::TryHero_WithAlly:
        return set({{0, 1, false}, {0, 1, true}, {1, 1, true}});
    case PlayerSlotConfiguration::LastHitChallenge:
        return set({{0, 1, false}});
    case PlayerSlotConfiguration::Invalid:
        break;
    }
    ASSERT(false);
    return 0;
}
}

void PlayerSlots::Read(Archive& archive)
{
    ReadFixedVector(archive, "slotCount", "slot", slots, true);
}

void PlayerSlots::Write(Archive& archive)
{
    WriteFixedVector(archive, "slotCount", "slot", slots, true);
}

void PlayerSlots::Setup(PlayerSlotConfiguration configuration, PlayerAiDifficulty aiDifficulty)
{
    if (!ASSERT(slots.Count() == 0))
        return;
    SeatRun runs[kMaxRunCount] = {};
    const int32_t runCount = GetSeatRuns(configuration, runs);
    for (int32_t r = 0; r < runCount; ++r)
    {
        for (int32_t i = 0; i < runs[r].count; ++i)
        {
            if (!ASSERT(slots.CanPushBack()))
                return;
            PlayerSlot& slot = slots.PushBack();
            // A slot of the vector keeps what an earlier seat left in it.
            slot = PlayerSlot();
            slot._coreState.teamIndex = runs[r].teamIndex;
            if (runs[r].isAi)
            {
                slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
                slot._coreState._playerAiDifficulty = aiDifficulty;
            }
        }
    }
}
