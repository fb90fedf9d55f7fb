// The user's statistics on the platform, as the match client counts wins and losses. Steam holds
// none until the statistics handling exists; nothing is counted then.
#pragma once

class SteamUserStatsManager
{
public:
    // Adds one to the statistic of that id.
    virtual void IncrementStat(const char* statId) = 0;

protected:
    ~SteamUserStatsManager() = default;
};
