/*
 * Runs a leaderboard request in two steps, a look-up by name and a download by handle, driven by
 * the platform's answers. StartDownload and a due retry in Update both go through Request, which
 * starts a look-up that leads to Download, or downloads at once when the handle is known. Answers
 * are matched against the stored call handles, so a newer call of the same kind makes an older
 * answer stale.
 */
#include "Game/Steam/SteamLeaderboard.h"

#include "Core/Network/OnlinePlatformUserStats.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"
#include "Game/Steam/SteamLeaderboardListener.h"

SteamLeaderboard::SteamLeaderboard(SteamLeaderboardListener* listener)
    : listener(listener)
{
    ASSERT_AS(listener != nullptr, "_callback != NULL");
}

void SteamLeaderboard::StartDownload(const char* name, SteamLeaderboardScope newScope, int32_t newMaxUserCount)
{
    const char* newName = name != nullptr ? name : "";
    OUTPUT_PRINT("SteamLeaderboard::StartDownload { leaderboardName:%s , scope:%s , maxUserCount:%d }", newName,
                 ToString(newScope), newMaxUserCount);
    // The state test lets the first request through whatever its values. An ignored request
    // returns before ClearRetry, so a retry already scheduled still runs.
    if (state != kStateNone && AreStringsEqual(newName, leaderboardName) && newScope == scope &&
        newMaxUserCount == maxUserCount)
    {
        OUTPUT_PRINT("Ignoring StartDownload has params are the same as previous StartDownload request.");
        return;
    }
    Request(newName, newScope, newMaxUserCount, true);
    ClearRetry();
}

void SteamLeaderboard::ScheduleRetry()
{
    isRetryPending = true;
    // A second call moves the time on instead of adding a retry: scheduled at 100 s it is due at
    // 115, and called again at 110 it is due at 125.
    retryTime = RealTime::GetSeconds() + kRetryDelaySeconds;
}

void SteamLeaderboard::Update()
{
    // A retry that falls due during a download waits: due at 115 with the download ending at 118,
    // it starts in the first Update after that.
    if (!isRetryPending || RealTime::GetSeconds() < retryTime || state != kStateDone)
        return;
    // Request stores the name it is given: it must not be handed the stored one itself.
    const FixedString<256> name(leaderboardName);
    // The unchanged name lets Request reuse the handle, and false keeps the old entries for the
    // listener to show meanwhile.
    Request(name, scope, maxUserCount, false);
    ClearRetry();
}

bool SteamLeaderboard::FindEntry(const char* name, uint64_t accountId, SteamLeaderboardEntry& entry) const
{
    // Entries kept across a retry count as out of date: the pending flag hides them first, then
    // the downloading state once Update has cleared that flag.
    if (state != kStateDone || isRetryPending || name == nullptr || !AreStringsEqual(name, leaderboardName))
        return false;
    for (const SteamLeaderboardEntry& held : entries)
    {
        if (held.accountId == accountId)
        {
            entry = held;
            return true;
        }
    }
    return false;
}

void SteamLeaderboard::Request(const char* name, SteamLeaderboardScope newScope, int32_t newMaxUserCount,
                               bool isClearingEntries)
{
    // The listener is told before the new request is stored, so during this call it sees no
    // entries but still the old name, scope and state.
    if (isClearingEntries && !entries.IsEmpty())
    {
        entries.Clear();
        Notify();
    }
    // Compared before the name is overwritten; afterwards the two would be equal and the old
    // handle would serve the new leaderboard.
    const bool isNewName = !AreStringsEqual(name, leaderboardName);
    leaderboardName = name;
    scope = newScope;
    maxUserCount = newMaxUserCount;

    OnlinePlatformUserStats* stats = SteamUserStats();
    if (stats == nullptr)
    {
        // Nothing can answer: the owner learns at once that there are no entries rather than
        // waiting for a download that never ends.
        leaderboardHandle = 0;
        // With no call awaited, late answers to earlier calls are dropped, and the next request
        // looks the name up again.
        findCallHandle = 0;
        downloadCallHandle = 0;
        EndWithoutEntries();
        return;
    }
    // A look-up that failed is made again by the next request rather than leaving the
    // leaderboard without a handle for good.
    if (isNewName || (leaderboardHandle == 0 && findCallHandle == 0))
    {
        OUTPUT_PRINT("Requesting SteamLeadboard handle...");
        state = kStateFinding;
        // Until the look-up answers, a download still running for the previous leaderboard fails
        // the handle comparison on arrival, so its rows are not taken.
        leaderboardHandle = 0;
        Listen(SteamPlatform());
        findCallHandle = stats->FindLeaderboard(leaderboardName);
        if (findCallHandle == 0)
            OUTPUT_PRINT("*** WARNING : LastHitChallenge Leaderboard could not be found!");
        return;
    }
    // While a look-up for the same name is under way nothing starts here: OnLeaderboardFound calls
    // Download, which reads the scope and count just stored, so the latest request wins.
    if (leaderboardHandle != 0)
        Download();
}

void SteamLeaderboard::Download()
{
    OUTPUT_PRINT("Downloading SteamLeadboard entries...");
    if (!ASSERT_AS(leaderboardHandle != 0, "_leaderboardHandle != NULL"))
        return;
    OnlinePlatformUserStats* stats = SteamUserStats();
    if (!ASSERT_AS(stats != nullptr, "SteamUserStats() != NULL"))
        return;
    using Kind = OnlinePlatformUserStats::LeaderboardRequest;
    Kind request = Kind::Global;
    int32_t rangeStart = 0;
    int32_t rangeEnd = 0;
    switch (scope)
    {
    case SteamLeaderboardScope::GlobalHighest:
        // Global ranks count from 1, so a count of 10 asks for ranks 1 to 10.
        rangeStart = 1;
        rangeEnd = maxUserCount;
        break;
    case SteamLeaderboardScope::GlobalAroundSelf:
        request = Kind::GlobalAroundUser;
        // Offsets from the user's own rank: a count of 10 gives -5 to 5, up to 11 rows with the
        // user's own. Halving drops the remainder, so 11 gives the same range.
        rangeStart = -(maxUserCount / 2);
        rangeEnd = maxUserCount / 2;
        break;
    case SteamLeaderboardScope::Friends:
        request = Kind::Friends;
        break;
    default:
        ASSERT(false);
        EndWithoutEntries();
        return;
    }
    Listen(SteamPlatform());
    downloadCallHandle = stats->DownloadLeaderboardEntries(leaderboardHandle, request, rangeStart, rangeEnd);
    state = kStateDownloading;
    if (downloadCallHandle == 0)
    {
        // A call the platform refused is answered by nobody: it ends as a failed download.
        OUTPUT_PRINT("*** WARNING : OnDownloadLastHitChallengeLeaderboardEntriesResultRecieved : IOFailure");
        state = kStateDone;
        Notify();
    }
}

void SteamLeaderboard::OnLeaderboardFound(uint64_t callHandle, uint64_t leaderboard, bool isFound, bool isIoFailure)
{
    // Zero needs its own test because findCallHandle is 0 when no look-up is awaited, and an
    // answer carrying 0 would match it.
    if (callHandle == 0 || callHandle != findCallHandle)
        return;
    findCallHandle = 0;
    if (!isFound || isIoFailure || leaderboard == 0)
    {
        OUTPUT_PRINT("*** WARNING : LastHitChallenge Leaderboard could not be found!");
        return;
    }
    leaderboardHandle = leaderboard;
    Download();
}

void SteamLeaderboard::OnLeaderboardEntriesDownloaded(uint64_t callHandle, uint64_t leaderboard, uint64_t entriesHandle,
                                                      int32_t entryCount, bool isIoFailure)
{
    // A later download overwrites the stored handle, so when the scope changes twice quickly only
    // the last answer gets through.
    if (callHandle == 0 || callHandle != downloadCallHandle)
        return;
    downloadCallHandle = 0;
    if (isIoFailure)
    {
        OUTPUT_PRINT("*** WARNING : OnDownloadLastHitChallengeLeaderboardEntriesResultRecieved : IOFailure");
    }
    else if (leaderboard != leaderboardHandle)
    {
        OUTPUT_PRINT("OnDownloadLastHitChallengeLeaderboardEntriesResultRecieved : Leaderboard Handle no longer "
                     "matches (common if switching leaderboard quickly)");
    }
    else
    {
        OUTPUT_PRINT("Received %d SteamLeaderboard entries...", entryCount);
        // A retry keeps the entries it had until now; the fresh ones replace them.
        entries.Clear();
        OnlinePlatformUserStats* stats = SteamUserStats();
        for (int32_t i = 0; i < entryCount; ++i)
        {
            OnlinePlatformUserStats::LeaderboardEntry entry;
            if (!ASSERT_AS(stats != nullptr && stats->GetDownloadedLeaderboardEntry(entriesHandle, i, entry),
                           "SteamUserStats()->GetDownloadedLeaderboardEntry(result->m_hSteamLeaderboardEntries, i, "
                           "&entry, &details, 0)"))
                break; // the platform holds no more of this download
            SteamLeaderboardEntry& held = entries.PushBack();
            held.accountId = entry.userId;
            held.globalRank = entry.globalRank;
            held.score = entry.score;
        }
    }
    // All three outcomes end here; a failed or mismatched download leaves the held entries as they
    // were. The state is set before Notify so that the listener can already use FindEntry, and
    // nothing follows Notify that could undo a request the listener starts.
    state = kStateDone;
    Notify();
}

void SteamLeaderboard::EndWithoutEntries()
{
    entries.Clear();
    state = kStateDone;
    Notify();
}

void SteamLeaderboard::ClearRetry()
{
    isRetryPending = false;
    retryTime = 0.0f;
}

void SteamLeaderboard::Notify()
{
    if (listener != nullptr)
        listener->OnLeaderboardChanged(this);
}
