/*
 * Checks the statistics manager on a fake platform: raising a value, being available and logging
 * the platform's answers. An increment reads the value, sets it one higher and then asks the
 * platform to store it, and a failure at either of the first two steps ends it with an error.
 * Answers from the platform are queued and show up in the log once RunFrame runs the callbacks.
 */
#include "Game/Steam/SteamUserStatsManager.h"

#include "Game/Steam/Steam.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SteamUserStatsManagerTest, IncrementingAddsOneAndStoresOnlyWhenTheStatisticChanged)
{
    struct Case
    {
        const char* name;
        bool canSet;
        int32_t expectedValue;
        int32_t expectedStores;
        std::vector<std::string> expectedErrors;
    };
    // "Wins" starts at 7, so success gives 8 and one store. "Unknown" fails on reading and the
    // refused "Wins" on setting. Both leave 7 and store nothing, and the error names the step that
    // failed.
    const Case cases[] = {
        {"Wins", true, 8, 1, {}},
        {"Unknown", true, 7, 0, {"IncrementStat GetStat failed : Unknown"}},
        {"Wins", false, 7, 0, {"IncrementStat SetStat failed : Wins"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.canSet ? " settable" : " refused"));
        FakeSteamScope scope;
        scope.platform.userStats["Wins"] = 7;
        scope.platform.canSetStats = c.canSet;
        SteamUserStatsManager* manager = scope.GetSteam().GetUserStatsManager();
        ASSERT_NE(manager, nullptr);
        manager->IncrementStat(c.name);
        // This line is printed before the outcome is known, so it is expected in the failing cases
        // as well.
        EXPECT_EQ(scope.LineCount(std::string("Incrementing SteamStat : ") + c.name), 1);
        EXPECT_EQ(scope.platform.userStats["Wins"], c.expectedValue);
        EXPECT_EQ(scope.platform.storeStatsCount, c.expectedStores);
        EXPECT_EQ(scope.output.Errors(), c.expectedErrors);
        EXPECT_TRUE(scope.output.Asserts().empty());
    }
}

TEST(SteamUserStatsManagerTest, SteamHandsItOutOnlyWhileThePlatformOffersStatistics)
{
    FakeSteamScope scope;
    EXPECT_NE(scope.GetSteam().GetUserStatsManager(), nullptr);
    // Changed after Steam has started: the platform is asked at each call, so a caller should not
    // assume that a later call gives a manager because an earlier one did.
    scope.platform.hasUserStats = false;
    EXPECT_EQ(scope.GetSteam().GetUserStatsManager(), nullptr);

    FakeSteamScope notStarted(false);
    EXPECT_EQ(notStarted.GetSteam().GetUserStatsManager(), nullptr);
    EXPECT_EQ(notStarted.platform.statsRequestCount, 0);
}

TEST(SteamUserStatsManagerTest, ThePlatformsStatisticsCallbacksAreLoggedInsideRunCallbacks)
{
    FakeSteamScope scope;
    scope.platform.QueueUserStatsReceived(1, 76561198000000001u);
    scope.platform.QueueUserStatsStored(8, 9876543210u);
    scope.platform.QueueUserAchievementStored("FirstWin");
    const std::vector<std::string> lines = {
        "SteamUserStatsManager::OnUserStatsReceived { Result:1 , UserId:76561198000000001 }",
        "SteamUserStatsManager::OnUserStatsStored { Result:8 , GameId:9876543210 }",
        "SteamUserStatsManager::OnUserAchievementStored { AchievementName:FirstWin }",
    };
    // Queueing alone must not log anything. Without this check, a callback that ran too early
    // would go unnoticed by the counts after RunFrame.
    for (const std::string& line : lines)
        EXPECT_EQ(scope.LineCount(line), 0) << line;
    scope.RunFrame();
    for (const std::string& line : lines)
        EXPECT_EQ(scope.LineCount(line), 1) << line;

    // After the teardown the manager no longer listens.
    scope.GetSteam().Teardown();
    scope.platform.QueueUserAchievementStored("FirstWin");
    scope.platform.RunCallbacks();
    // Still 1, from the frame before the teardown, although the same achievement was queued and
    // the callbacks were run again.
    EXPECT_EQ(scope.LineCount(lines[2]), 1);
    EXPECT_TRUE(scope.output.IsClean());
}
