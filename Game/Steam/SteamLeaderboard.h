// The entries of one Steam leaderboard, downloaded for a window: the leaderboard is looked up by
// name once, then its entries are downloaded for a scope (the best, those around the user, or
// the user's friends) and held until the next download. The program never uploads scores: the
// online service does, so a window asks for a fresh download some seconds after its own result
// was registered (ScheduleRetry). The owner's listener is told whenever the entries change or a
// download ends; without Steam's statistics every download ends at once, with no entries. Main
// thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/Steam/SteamLeaderboardEntry.h"

#include <cstdint>

class SteamLeaderboardListener;

class SteamLeaderboard : public OnlinePlatformListener
{
public:
    static constexpr int32_t kStateNone = -1;
    static constexpr int32_t kStateFinding = 0;
    static constexpr int32_t kStateDownloading = 1;
    static constexpr int32_t kStateDone = 2;
    static constexpr float kRetryDelaySeconds = 15.0f;

    // The listener is not owned and must outlive the leaderboard.
    explicit SteamLeaderboard(SteamLeaderboardListener* listener);
    SteamLeaderboard(const SteamLeaderboard&) = delete;
    SteamLeaderboard& operator=(const SteamLeaderboard&) = delete;

    // Downloads the entries of the leaderboard of that name; the same request as the last one is
    // ignored. The entries held are dropped first.
    void StartDownload(const char* name, SteamLeaderboardScope scope, int32_t maxUserCount);
    // Downloads the last request again kRetryDelaySeconds from now, once the download under way
    // has ended; the entries held stay until the new ones arrive.
    void ScheduleRetry();
    // Once a frame: performs a due retry.
    void Update();
    // The first entry of that account, when the download of the leaderboard of exactly that name
    // is done and no retry is pending.
    bool FindEntry(const char* name, uint64_t accountId, SteamLeaderboardEntry& entry) const;

    int32_t GetState() const { return state; }
    const char* GetName() const { return leaderboardName; }
    SteamLeaderboardScope GetScope() const { return scope; }
    int32_t GetMaxUserCount() const { return maxUserCount; }
    const DynamicVector<SteamLeaderboardEntry>& GetEntries() const { return entries; }
    bool IsRetryPending() const { return isRetryPending; }

    void OnLeaderboardFound(uint64_t callHandle, uint64_t leaderboard, bool isFound, bool isIoFailure) override;
    void OnLeaderboardEntriesDownloaded(uint64_t callHandle, uint64_t leaderboard, uint64_t entriesHandle,
                                        int32_t entryCount, bool isIoFailure) override;

private:
    void Request(const char* name, SteamLeaderboardScope newScope, int32_t newMaxUserCount, bool isClearingEntries);
    void Download();
    // The end of a download that had nothing to ask: done, no entries, the listener told.
    void EndWithoutEntries();
    void ClearRetry();
    void Notify();

    SteamLeaderboardListener* listener;
    int32_t state = kStateNone;
    FixedString<256> leaderboardName;
    SteamLeaderboardScope scope = SteamLeaderboardScope::Invalid;
    int32_t maxUserCount = 0;
    DynamicVector<SteamLeaderboardEntry> entries;
    bool isRetryPending = false;
    float retryTime = 0.0f;
    uint64_t leaderboardHandle = 0;
    // The calls whose answers are awaited; 0 for none. Any other call's answer is not ours.
    uint64_t findCallHandle = 0;
    uint64_t downloadCallHandle = 0;
};
