/*
 * Reads the service's status: the required online flag, then optional messages, version, holiday
 * settings and match-making threshold. The version may arrive as an integer or as text but is
 * always kept as text.
 */
#include "Game/Qor/RestModels/QorServerStatus.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorRestJsonObject.h"

void QorServerStatus::ReadJson(const QorRestJsonObject& json)
{
    isOnline = json.GetBool("IsOnline");
    whenOnline.Clear();
    whenOnline.Append(json.GetOptionalString("WhenOnline"));
    homeMessage.Clear();
    homeMessage.Append(json.GetOptionalString("HomeMessage"));
    warning.Clear();
    warning.Append(json.GetOptionalString("Warning"));
    gameVersion.Clear();
    if (json.IsInt("GameVersion"))
    {
        OUTPUT_PRINT("*** WARNING *** Gracefully handle GameVersion as int from QorServerStatus (old format)");
        // The number itself is not kept: 12 and 13 would both give the same constant text.
        gameVersion.Append(kIntegerGameVersion);
    }
    else
        gameVersion.Append(json.GetOptionalString("GameVersion"));
    minGameIdOfGameVersion = json.GetOptionalInt64("MinGameIdOfGameVersion");
    holidayBeginTime = json.GetOptionalDateTime("HolidayBeginTime");
    holidayEndTime = json.GetOptionalDateTime("HolidayEndTime");
    // A missing multiplier becomes 1, which leaves experience unchanged when multiplied; 0 would
    // wipe it out.
    holidayGameExperienceMultiplier = json.GetOptionalFloat("HolidayGameExperienceMultiplier", 1.0f);
    holidayCraftingExperienceMultiplier = json.GetOptionalFloat("HolidayCraftingExperienceMultiplier", 1.0f);
    holidayBountiesExperienceMultiplier = json.GetOptionalFloat("HolidayBountiesExperienceMultiplier", 1.0f);
    matchMakingBreakUpPartyThreshold = json.GetOptionalInt("MatchMakingBreakUpPartyThreshold", 0);
}
