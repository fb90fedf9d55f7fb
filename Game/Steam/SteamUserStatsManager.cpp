/*
 * Raises a statistic by reading its current value, setting one more and asking the platform to
 * store it, and logs what the platform reports back. The class keeps no count of its own.
 */
#include "Game/Steam/SteamUserStatsManager.h"

#include "Core/Network/OnlinePlatformUserStats.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"

void SteamUserStatsManager::IncrementStat(const char* statId)
{
    const char* name = statId != nullptr ? statId : "";
    OUTPUT_PRINT("Incrementing SteamStat : %s", name);
    OnlinePlatformUserStats* stats = SteamUserStats();
    if (!ASSERT_AS(stats != nullptr, "SteamUserStats() != NULL"))
        return;
    int32_t value = 0;
    // value starts at 0, so going on after a failed read could replace the real count with 1.
    if (!stats->GetStat(name, value))
    {
        REPORT_ERROR("IncrementStat GetStat failed : %s", name);
        return;
    }
    if (!stats->SetStat(name, value + 1))
    {
        REPORT_ERROR("IncrementStat SetStat failed : %s", name);
        return;
    }
    // A statistic read as 41 has been set to 42 by now. The outcome of storing is not checked
    // here; it is reported later through OnUserStatsStored.
    stats->StoreStats();
}

void SteamUserStatsManager::OnUserStatsReceived(int32_t result, uint64_t userId)
{
    FixedString<256> idText;
    // The id has 64 bits, too wide for %d, so it is logged as text.
    Int64ToString(idText, static_cast<int64_t>(userId));
    OUTPUT_PRINT("SteamUserStatsManager::OnUserStatsReceived { Result:%d , UserId:%s }", result, idText.GetBuffer());
}

void SteamUserStatsManager::OnUserStatsStored(int32_t result, uint64_t gameId)
{
    FixedString<256> idText;
    Int64ToString(idText, static_cast<int64_t>(gameId));
    OUTPUT_PRINT("SteamUserStatsManager::OnUserStatsStored { Result:%d , GameId:%s }", result, idText.GetBuffer());
}

void SteamUserStatsManager::OnUserAchievementStored(const char* achievementName)
{
    OUTPUT_PRINT("SteamUserStatsManager::OnUserAchievementStored { AchievementName:%s }",
                 achievementName != nullptr ? achievementName : "");
}
