// One client of the stress test: its world client, its place in the list, when its hero acts and
// rejoins next (seconds of its world's time), what it did last, and whether its world is to be
// saved once its rejoined game has started; and, once it has left, what it rejoins with and when
// it tries again after a rejoin that failed.
#pragma once

#include "Game/Core/StressTestAction.h"
#include "Game/Core/StressTestActionType.h"
#include "Game/WorldClient/WorldClient.h"

#include <cstdint>
#include <memory>
#include <vector>

struct GameStressTestClient
{
    std::unique_ptr<WorldClient> worldClient;
    // 0 for the first client, which never rejoins.
    int32_t index = 0;
    float nextActionTime = 0.0f;
    StressTestActionType lastActionType = StressTestActionType::Invalid;
    std::vector<StressTestAction> actions;
    float nextRejoinTime = 0.0f;
    bool savePending = false;
    // The set-up it rejoins with (its seat's secret among it), kept from when it left.
    bool hasRejoinParams = false;
    WorldClientSetupParams rejoinParams;
    // Rejoins tried since it last left; milliseconds since the program started before which no
    // other is tried.
    int32_t rejoinAttempts = 0;
    int32_t nextRejoinAttemptTime = 0;
};
