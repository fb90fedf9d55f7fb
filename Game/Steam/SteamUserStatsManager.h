// The user's Steam statistics as the game counts them: one added to a statistic when the game
// reaches certain events (a win, a loss, a win with a hero), and the platform's statistics
// callbacks logged. Steam hands it out only while the platform offers statistics. Main thread
// only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"

#include <cstdint>

class SteamUserStatsManager : public OnlinePlatformListener
{
public:
    // Adds one to the statistic of that id and stores the statistics; a statistic the platform
    // does not know, or refuses to change, is reported and left as it was.
    void IncrementStat(const char* statId);

    void OnUserStatsReceived(int32_t result, uint64_t userId) override;
    void OnUserStatsStored(int32_t result, uint64_t gameId) override;
    void OnUserAchievementStored(const char* achievementName) override;
};
