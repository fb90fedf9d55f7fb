/*
 * Takes a leaderboard through its two-step download against a fake platform: a look-up turns the
 * name into a handle, then a download with that handle brings the entries. StartDownload begins
 * the work, the test queues the platform's answers under the recorded call handles, and a frame
 * delivers them. The listener keeps a snapshot at each notification, so the tests can check the
 * order of states as well as the final one. Other tests cover retries on the fake clock, answers
 * that come late, and calls that fail. The last test runs on the local platform, where no
 * statistics exist.
 */
#include "Game/Steam/SteamLeaderboard.h"

#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamLeaderboardListener.h"
#include "Support/FakeSteamScope.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Row = OnlinePlatformUserStats::LeaderboardEntry;
using Kind = OnlinePlatformUserStats::LeaderboardRequest;

constexpr const char* kBoard = "last_hit_challenge_Archer";
constexpr const char* kOtherBoard = "last_hit_challenge_Brute";
// The tests count these lines in the log, so a change to the logged wording has to be made here as
// well, spelling included.
constexpr const char* kIgnoredLine =
    "Ignoring StartDownload has params are the same as previous StartDownload request.";
constexpr const char* kStaleLine = "OnDownloadLastHitChallengeLeaderboardEntriesResultRecieved : Leaderboard Handle "
                                   "no longer matches (common if switching leaderboard quickly)";
constexpr const char* kNotFoundLine = "*** WARNING : LastHitChallenge Leaderboard could not be found!";
constexpr const char* kIoFailureLine =
    "*** WARNING : OnDownloadLastHitChallengeLeaderboardEntriesResultRecieved : IOFailure";

// Records the leaderboard's state and entry count at every notification.
class RecordingListener : public SteamLeaderboardListener
{
public:
    // A copy of what the owner could see at the moment of the call. It has to be a copy, because
    // the leaderboard goes on changing after the notification.
    struct Seen
    {
        int32_t state;
        int32_t entryCount;
        // Lets whole histories be compared with one EXPECT_EQ on vectors.
        bool operator==(const Seen&) const = default;
    };
    void OnLeaderboardChanged(SteamLeaderboard* leaderboard) override
    {
        seen.push_back({leaderboard->GetState(), leaderboard->GetEntries().Count()});
    }
    std::vector<Seen> seen;
};

// Keeps the order and any repeated account, so a comparison also catches sorting or merging of
// entries.
std::vector<uint64_t> AccountIds(const SteamLeaderboard& leaderboard)
{
    std::vector<uint64_t> ids;
    for (const SteamLeaderboardEntry& entry : leaderboard.GetEntries())
        ids.push_back(entry.accountId);
    return ids;
}

class SteamLeaderboardTest : public ::testing::Test
{
protected:
    FakeOnlinePlatform& Platform() { return scope.platform; }
    // Takes the newest call whichever leaderboard made it, and needs at least one: back() on an
    // empty vector is undefined. The Answer helpers check for that first.
    uint64_t LastFindCall() { return Platform().findCalls.back().callHandle; }
    uint64_t LastDownloadCall() { return Platform().downloadCalls.back().callHandle; }
    // Answers the pending look-up with the leaderboard handle and the pending download with rows.
    void AnswerFind(uint64_t leaderboard)
    {
        // A fatal assertion in a helper leaves the helper, not the test that called it; the test
        // runs on with the failure recorded.
        ASSERT_FALSE(Platform().findCalls.empty());
        Platform().QueueLeaderboardFound(LastFindCall(), leaderboard, true);
        scope.RunFrame();
    }
    void AnswerDownload(uint64_t leaderboard, const std::vector<Row>& rows)
    {
        ASSERT_FALSE(Platform().downloadCalls.empty());
        Platform().QueueLeaderboardEntriesDownloaded(LastDownloadCall(), leaderboard, rows);
        scope.RunFrame();
    }
    // A download of kBoard done with the rows, the leaderboard's handle being 40.
    void Download(SteamLeaderboardScope boardScope, const std::vector<Row>& rows)
    {
        // Callers rely on the count of 25: a repeat of the request with this count is the one that
        // gets ignored.
        leaderboard.StartDownload(kBoard, boardScope, 25);
        AnswerFind(40);
        AnswerDownload(40, rows);
        ASSERT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDone);
    }

    // The order of these members matters. The leaderboard is built with the listener's address and
    // uses the platform in the scope, and since members are destroyed in reverse, it goes before
    // both.
    FakeSteamScope scope;
    RecordingListener listener;
    SteamLeaderboard leaderboard{&listener};
};
} // namespace

TEST_F(SteamLeaderboardTest, TheLeaderboardIsFoundByNameThenItsEntriesDownloadedInSteamsOrder)
{
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateNone);
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::GlobalHighest, 25);
    EXPECT_EQ(scope.LineCount("SteamLeaderboard::StartDownload { leaderboardName:last_hit_challenge_Archer , "
                              "scope:GlobalHighest , maxUserCount:25 }"),
              1);
    EXPECT_EQ(scope.LineCount("Requesting SteamLeadboard handle..."), 1);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateFinding);
    ASSERT_EQ(Platform().findCalls.size(), 1u);
    EXPECT_EQ(Platform().findCalls[0].name, kBoard);
    EXPECT_TRUE(Platform().downloadCalls.empty());

    AnswerFind(40);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDownloading);
    EXPECT_EQ(scope.LineCount("Downloading SteamLeadboard entries..."), 1);
    ASSERT_EQ(Platform().downloadCalls.size(), 1u);
    EXPECT_EQ(Platform().downloadCalls[0].leaderboard, 40u);
    // Neither the start of the look-up nor the step to downloading has called the listener; its
    // first notification comes with the finished entries.
    EXPECT_TRUE(listener.seen.empty());

    // Account 900 appears twice. Both rows are kept, and FindEntry gives the first of them: rank 1
    // with 5000, not rank 3 with 100.
    AnswerDownload(40, {{900, 1, 5000}, {901, 2, 4200}, {900, 3, 100}});
    EXPECT_EQ(scope.LineCount("Received 3 SteamLeaderboard entries..."), 1);
    EXPECT_EQ(listener.seen, (std::vector<RecordingListener::Seen>{{SteamLeaderboard::kStateDone, 3}}));
    EXPECT_EQ(AccountIds(leaderboard), (std::vector<uint64_t>{900, 901, 900}));

    SteamLeaderboardEntry entry;
    ASSERT_TRUE(leaderboard.FindEntry(kBoard, 900, entry));
    EXPECT_EQ(entry.globalRank, 1);
    EXPECT_EQ(entry.score, 5000);
    EXPECT_FALSE(leaderboard.FindEntry(kBoard, 902, entry));
    // The name must match exactly. A different case, or the trailing space in the next line, finds
    // nothing although the account is there.
    EXPECT_FALSE(leaderboard.FindEntry("last_hit_challenge_archer", 900, entry));
    EXPECT_FALSE(leaderboard.FindEntry("last_hit_challenge_Archer ", 900, entry));
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, EachScopeAsksForItsRangeAndALaterRequestOfTheSameNameOnlyDownloads)
{
    struct Case
    {
        SteamLeaderboardScope scope;
        int32_t count;
        Kind kind;
        int32_t rangeStart;
        int32_t rangeEnd;
    };
    // The global range counts from rank 1, so 25 gives 1 to 25. Around the user it is an offset on
    // both sides, half the count rounded down: 25 gives -12 to 12, 10 gives -5 to 5 (eleven
    // places), and 1 gives just 0. Friends need no range. Neighbouring cases must differ in scope
    // or count, or the later one would be ignored as a repeat.
    const Case cases[] = {
        {SteamLeaderboardScope::GlobalHighest, 25, Kind::Global, 1, 25},
        {SteamLeaderboardScope::GlobalAroundSelf, 25, Kind::GlobalAroundUser, -12, 12},
        {SteamLeaderboardScope::GlobalAroundSelf, 10, Kind::GlobalAroundUser, -5, 5},
        {SteamLeaderboardScope::GlobalAroundSelf, 1, Kind::GlobalAroundUser, 0, 0},
        {SteamLeaderboardScope::Friends, 25, Kind::Friends, 0, 0},
        {SteamLeaderboardScope::GlobalHighest, 3, Kind::Global, 1, 3},
    };
    // Gets the handle once, so that the cases below can show that the look-up count stays at one.
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    AnswerFind(40);
    AnswerDownload(40, {{900, 1, 5000}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.scope)) + " " + std::to_string(c.count));
        const size_t downloads = Platform().downloadCalls.size();
        leaderboard.StartDownload(kBoard, c.scope, c.count);
        EXPECT_EQ(Platform().findCalls.size(), 1u);
        ASSERT_EQ(Platform().downloadCalls.size(), downloads + 1);
        const FakeOnlinePlatform::LeaderboardDownloadCall& call = Platform().downloadCalls.back();
        EXPECT_EQ(call.leaderboard, 40u);
        EXPECT_EQ(call.request, c.kind);
        EXPECT_EQ(call.rangeStart, c.rangeStart);
        EXPECT_EQ(call.rangeEnd, c.rangeEnd);
        // Straight from done to downloading, the old entries gone and the owner told of it.
        EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDownloading);
        EXPECT_TRUE(leaderboard.GetEntries().IsEmpty());
        EXPECT_EQ(listener.seen.back().entryCount, 0);
        // Ends the download, so that the next case again starts from done and with an entry to
        // drop.
        AnswerDownload(40, {{900, 1, 5000}});
    }
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, TheSameRequestAgainIsIgnoredAndKeepsTheEntries)
{
    Download(SteamLeaderboardScope::GlobalAroundSelf, {{900, 1, 5000}});
    // Taken after the first download, so that the ignored request can be shown to notify nobody.
    const size_t notifications = listener.seen.size();
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::GlobalAroundSelf, 25);
    EXPECT_EQ(scope.LineCount(kIgnoredLine), 1);
    EXPECT_EQ(Platform().findCalls.size(), 1u);
    EXPECT_EQ(Platform().downloadCalls.size(), 1u);
    EXPECT_EQ(listener.seen.size(), notifications);
    EXPECT_EQ(AccountIds(leaderboard), std::vector<uint64_t>{900});

    // A request that differs in anything but is asked for.
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::GlobalAroundSelf, 24);
    EXPECT_EQ(scope.LineCount(kIgnoredLine), 1);
    EXPECT_EQ(Platform().downloadCalls.size(), 2u);
}

TEST_F(SteamLeaderboardTest, ALateAnswerForTheOldLeaderboardIsDroppedYetEndsTheDownloadAndTellsTheOwner)
{
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    AnswerFind(40);
    // Must be read now, while this is the newest download. The switch to the other name starts a
    // look-up and no new download, so this call is still the one the leaderboard listens to.
    const uint64_t oldDownload = LastDownloadCall();
    leaderboard.StartDownload(kOtherBoard, SteamLeaderboardScope::Friends, 0);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateFinding);
    ASSERT_EQ(Platform().findCalls.size(), 2u);
    EXPECT_EQ(Platform().findCalls[1].name, kOtherBoard);

    // The answer does arrive, but for handle 40, which the leaderboard gave up when it switched
    // names. Its row is dropped; the state still becomes done and the owner is told of zero
    // entries.
    Platform().QueueLeaderboardEntriesDownloaded(oldDownload, 40, {{900, 1, 5000}});
    scope.RunFrame();
    EXPECT_EQ(scope.LineCount(kStaleLine), 1);
    EXPECT_EQ(listener.seen, (std::vector<RecordingListener::Seen>{{SteamLeaderboard::kStateDone, 0}}));
    SteamLeaderboardEntry entry;
    EXPECT_FALSE(leaderboard.FindEntry(kBoard, 900, entry));
    EXPECT_FALSE(leaderboard.FindEntry(kOtherBoard, 900, entry));

    // The look-up for the new name was not disturbed by the stale answer: it still leads to a
    // download, even though the state had already gone to done.
    AnswerFind(41);
    EXPECT_EQ(Platform().downloadCalls.back().leaderboard, 41u);
    AnswerDownload(41, {{901, 7, 300}});
    EXPECT_EQ(AccountIds(leaderboard), std::vector<uint64_t>{901});
    EXPECT_TRUE(leaderboard.FindEntry(kOtherBoard, 901, entry));
    EXPECT_EQ(entry.globalRank, 7);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, OnlyTheLatestCallsAnswersReachTheLeaderboard)
{
    // Two owners on one platform, and a download superseded by a later one.
    RecordingListener otherListener;
    SteamLeaderboard other(&otherListener);
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    other.StartDownload(kOtherBoard, SteamLeaderboardScope::Friends, 0);
    // Answers are matched by call handle, so the first leaderboard moves on and the other one
    // keeps waiting for its own.
    Platform().QueueLeaderboardFound(Platform().findCalls[0].callHandle, 40, true);
    scope.RunFrame();
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDownloading);
    EXPECT_EQ(other.GetState(), SteamLeaderboard::kStateFinding);

    const uint64_t firstDownload = LastDownloadCall();
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::GlobalHighest, 5);
    // This answer carries the right leaderboard handle, 40, so the handle check alone would accept
    // it. It is ignored because a later download has replaced the call, and unlike the stale
    // answer after a change of name it doesn't end the download.
    Platform().QueueLeaderboardEntriesDownloaded(firstDownload, 40, {{900, 1, 5000}});
    scope.RunFrame();
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDownloading);
    EXPECT_TRUE(leaderboard.GetEntries().IsEmpty());

    AnswerDownload(40, {{901, 1, 6000}});
    EXPECT_EQ(AccountIds(leaderboard), std::vector<uint64_t>{901});
    EXPECT_EQ(other.GetState(), SteamLeaderboard::kStateFinding);
    EXPECT_TRUE(otherListener.seen.empty());
}

TEST_F(SteamLeaderboardTest, ARetryDownloadsAgainFifteenSecondsLaterAndItsEntriesReplaceTheOld)
{
    Download(SteamLeaderboardScope::GlobalAroundSelf, {{900, 3, 5000}, {901, 4, 4000}});
    leaderboard.ScheduleRetry();
    SteamLeaderboardEntry entry;
    // Once a retry is scheduled, FindEntry reports nothing, although the old entries are still
    // held and GetEntries goes on showing them.
    EXPECT_FALSE(leaderboard.FindEntry(kBoard, 900, entry));

    // 14900 ms is too early; another 100 make the full 15000, and the Update that follows starts
    // the download.
    scope.clock.Advance(14900);
    leaderboard.Update();
    EXPECT_EQ(Platform().downloadCalls.size(), 1u);
    scope.clock.Advance(100);
    leaderboard.Update();
    ASSERT_EQ(Platform().downloadCalls.size(), 2u);
    // The retry reuses the handle, scope and count of the last request: no second look-up, and
    // again a range from -12.
    EXPECT_EQ(Platform().findCalls.size(), 1u);
    EXPECT_EQ(Platform().downloadCalls[1].request, Kind::GlobalAroundUser);
    EXPECT_EQ(Platform().downloadCalls[1].rangeStart, -12);
    EXPECT_FALSE(leaderboard.IsRetryPending());
    // The held entries stay visible while the fresh ones come.
    EXPECT_EQ(leaderboard.GetEntries().Count(), 2);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDownloading);

    AnswerDownload(40, {{901, 2, 6100}, {900, 3, 5000}});
    EXPECT_EQ(AccountIds(leaderboard), (std::vector<uint64_t>{901, 900}));
    ASSERT_TRUE(leaderboard.FindEntry(kBoard, 901, entry));
    EXPECT_EQ(entry.score, 6100);
    // One schedule gives one retry; a further Update starts nothing.
    leaderboard.Update();
    EXPECT_EQ(Platform().downloadCalls.size(), 2u);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, ARetryWaitsForTheDownloadUnderWayAndANewRequestCancelsIt)
{
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    AnswerFind(40);
    leaderboard.ScheduleRetry();
    // The wait is long over, but the first download hasn't been answered, so Update holds the
    // retry back. Once the answer is in, the next Update starts it without waiting again.
    scope.clock.Advance(20000);
    leaderboard.Update();
    EXPECT_EQ(Platform().downloadCalls.size(), 1u);
    AnswerDownload(40, {{900, 1, 5000}});
    leaderboard.Update();
    EXPECT_EQ(Platform().downloadCalls.size(), 2u);
    AnswerDownload(40, {{900, 1, 5000}});

    leaderboard.ScheduleRetry();
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::GlobalHighest, 25);
    EXPECT_FALSE(leaderboard.IsRetryPending());
    AnswerDownload(40, {{900, 1, 5000}});
    scope.clock.Advance(20000);
    leaderboard.Update();
    // The three are the first request, its retry and the new request. The cancelled retry would
    // have made a fourth.
    EXPECT_EQ(Platform().downloadCalls.size(), 3u);
}

TEST_F(SteamLeaderboardTest, ALeaderboardNotFoundOnlyLogsAndTheNextRequestLooksAgain)
{
    // A look-up that finds nothing and one that fails are treated alike: one warning, no
    // notification, and a state that stays at finding.
    for (const bool isIoFailure : {false, true})
    {
        SCOPED_TRACE(isIoFailure ? "failure" : "not found");
        RecordingListener caseListener;
        SteamLeaderboard board(&caseListener);
        board.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
        Platform().QueueLeaderboardFound(LastFindCall(), 0, false, isIoFailure);
        scope.RunFrame();
        EXPECT_EQ(board.GetState(), SteamLeaderboard::kStateFinding);
        EXPECT_TRUE(caseListener.seen.empty());

        const size_t finds = Platform().findCalls.size();
        // No handle was stored, so the same name is looked up again. The scope differs from the
        // first request, and the download that follows uses the new one.
        board.StartDownload(kBoard, SteamLeaderboardScope::GlobalHighest, 25);
        ASSERT_EQ(Platform().findCalls.size(), finds + 1);
        Platform().QueueLeaderboardFound(LastFindCall(), 50, true);
        scope.RunFrame();
        EXPECT_EQ(Platform().downloadCalls.back().leaderboard, 50u);
        EXPECT_EQ(Platform().downloadCalls.back().request, Kind::Global);
    }
    // One line from each pass of the loop.
    EXPECT_EQ(scope.LineCount(kNotFoundLine), 2);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, AFailedDownloadEndsDoneWithoutEntries)
{
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    AnswerFind(40);
    // Rows are queued along with the failure flag to show that they are not read when the download
    // failed.
    Platform().QueueLeaderboardEntriesDownloaded(LastDownloadCall(), 40, {{900, 1, 5000}}, true);
    scope.RunFrame();
    EXPECT_EQ(scope.LineCount(kIoFailureLine), 1);
    EXPECT_EQ(listener.seen, (std::vector<RecordingListener::Seen>{{SteamLeaderboard::kStateDone, 0}}));

    // Calls the platform refuses to start: the look-up as not found, the download as failed.
    Platform().canCallLeaderboards = false;
    // The refusal is handled inside StartDownload, so the warning is there without a frame having
    // run.
    leaderboard.StartDownload(kOtherBoard, SteamLeaderboardScope::Friends, 0);
    EXPECT_EQ(scope.LineCount(kNotFoundLine), 1);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateFinding);
    Platform().canCallLeaderboards = true;
    // Allowed again for the look-up and then refused before its answer, so that the download
    // started by that answer is the call that fails. The changed scope keeps the request from
    // being ignored as a repeat.
    leaderboard.StartDownload(kOtherBoard, SteamLeaderboardScope::GlobalHighest, 25);
    Platform().canCallLeaderboards = false;
    AnswerFind(41);
    EXPECT_EQ(scope.LineCount(kIoFailureLine), 2);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDone);
    EXPECT_EQ(listener.seen.back(), (RecordingListener::Seen{SteamLeaderboard::kStateDone, 0}));
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamLeaderboardTest, AnEntryThePlatformDoesNotHoldIsReportedAndEndsTheReading)
{
    leaderboard.StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    AnswerFind(40);
    Platform().QueueLeaderboardEntriesDownloaded(LastDownloadCall(), 40, {{900, 1, 5000}, {901, 2, 10}}, false,
                                                 1000000);
    scope.RunFrame();
    // The rows that could be read are kept. Reading stops at the first missing one, which is why
    // there is a single assert, and the download still ends as done.
    EXPECT_EQ(AccountIds(leaderboard), (std::vector<uint64_t>{900, 901}));
    EXPECT_EQ(scope.output.Asserts().size(), 1u);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDone);
}

TEST_F(SteamLeaderboardTest, WithoutStatisticsEveryDownloadEndsDoneWithNoEntries)
{
    Download(SteamLeaderboardScope::Friends, {{900, 1, 5000}});
    Platform().hasUserStats = false;
    // Leaves just the notifications made after the statistics went away.
    listener.seen.clear();
    leaderboard.ScheduleRetry();
    scope.clock.Advance(15000);
    // With no statistics to ask, the retry ends inside Update: the old entry is dropped and the
    // owner hears of an empty, finished download without a frame.
    leaderboard.Update();
    EXPECT_EQ(listener.seen, (std::vector<RecordingListener::Seen>{{SteamLeaderboard::kStateDone, 0}}));

    leaderboard.StartDownload(kOtherBoard, SteamLeaderboardScope::GlobalHighest, 25);
    EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDone);
    EXPECT_EQ(listener.seen.size(), 2u);
    // Still the one look-up and one download from the start of the test; neither the retry nor the
    // new name reached the platform.
    EXPECT_EQ(Platform().findCalls.size(), 1u);
    EXPECT_EQ(Platform().downloadCalls.size(), 1u);
    EXPECT_TRUE(scope.output.IsClean());

    // Statistics back: the same name is looked up again, as nothing was found for it.
    Platform().hasUserStats = true;
    leaderboard.StartDownload(kOtherBoard, SteamLeaderboardScope::Friends, 0);
    EXPECT_EQ(Platform().findCalls.size(), 2u);
}

TEST_F(SteamLeaderboardTest, AnAnswerAfterTheLeaderboardWentReachesNothing)
{
    auto board = std::make_unique<SteamLeaderboard>(&listener);
    board->StartDownload(kBoard, SteamLeaderboardScope::Friends, 0);
    Platform().QueueLeaderboardFound(LastFindCall(), 40, true);
    // Destroyed while its answer is queued. The frame must then neither start a download nor call
    // the listener, which is a fixture member and still alive to record such a call.
    board.reset();
    scope.RunFrame();
    EXPECT_TRUE(Platform().downloadCalls.empty());
    EXPECT_TRUE(listener.seen.empty());
}

TEST(SteamLeaderboardStandInTest, OnTheLocalStandInDownloadsEndEmptyAndItsLineIsSaidOnce)
{
    ScopedPlatformSystems systems;
    OutputCapture output;
    LocalOnlinePlatform platform;
    ScopedSteam steam(platform);
    RecordingListener listener;
    SteamLeaderboard leaderboard(&listener);
    // The names alternate because a repeated request would be ignored and not notify. Each of the
    // three rounds ends as done within StartDownload, before the callbacks run, which makes three
    // notifications.
    for (int32_t round = 0; round < 3; ++round)
    {
        leaderboard.StartDownload(round % 2 == 0 ? kBoard : kOtherBoard, SteamLeaderboardScope::Friends, 0);
        EXPECT_EQ(leaderboard.GetState(), SteamLeaderboard::kStateDone);
        EXPECT_EQ(steam.steam.GetUserStatsManager(), nullptr);
        steam.steam.RunCallbacks();
    }
    EXPECT_EQ(listener.seen.size(), 3u);
    const std::vector<std::string> lines = output.PrintedLines();
    // Three rounds ask for the missing statistics, yet the line is printed once and not once per
    // request.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "Steam : Statistics and leaderboards not available (local stand-in)"),
        1);
    EXPECT_TRUE(output.IsClean());
}
