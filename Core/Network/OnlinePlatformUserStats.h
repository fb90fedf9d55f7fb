// The online platform's statistics of the signed-in user and its leaderboards. A leaderboard is
// found by name and its entries downloaded by handle; both calls answer later, through
// OnlinePlatformListener, with the call handle they returned. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformUserStats
{
public:
    // Which entries a download asks for; the numbers are the platform's own.
    enum class LeaderboardRequest : int32_t
    {
        // Ranks from the range's start to its end (1 is the best).
        Global = 0,
        // Ranks relative to the user's own: a negative start is above the user.
        GlobalAroundUser = 1,
        // The user's friends and the user; the range is not used.
        Friends = 2,
    };
    struct LeaderboardEntry
    {
        uint64_t userId = 0;
        int32_t globalRank = 0;
        int32_t score = 0;
    };

    // Asks for the user's statistics; false when the request could not be made.
    virtual bool RequestCurrentStats() = 0;
    // The user's integer statistic of that name; false when there is none (or none received yet).
    virtual bool GetStat(const char* name, int32_t& value) = 0;
    // Changes the statistic locally; false when there is none of that name.
    virtual bool SetStat(const char* name, int32_t value) = 0;
    // Sends the changed statistics to the platform, answered by OnUserStatsStored.
    virtual bool StoreStats() = 0;

    // The call handle answered by OnLeaderboardFound; 0 when the call could not be made.
    virtual uint64_t FindLeaderboard(const char* name) = 0;
    // The call handle answered by OnLeaderboardEntriesDownloaded; 0 when the call could not be made.
    virtual uint64_t DownloadLeaderboardEntries(uint64_t leaderboard, LeaderboardRequest request, int32_t rangeStart,
                                                int32_t rangeEnd) = 0;
    // Entry index of a finished download; false for an index or download the platform does not hold.
    virtual bool GetDownloadedLeaderboardEntry(uint64_t entries, int32_t index, LeaderboardEntry& entry) = 0;

protected:
    ~OnlinePlatformUserStats() = default;
};
