/*
 * Loads and stores the lane game's rules under named keys. Read and Write are two separate lists
 * with the same keys in the same order, so a new member has to be added to both. Limits are
 * applied on reading only; writing stores the members as they are. Ids come in unresolved, and
 * SkirmishWorldScript::ResolveReferences handles them afterwards.
 */
#include "Game/World/Script/SkirmishWorldScriptDef.h"

#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

void SkirmishWorldScriptDef::Read(Archive& archive)
{
    // A count key accompanies the element key here, as it does for the spawn points, shops and tip
    // types below. Write has to use the same pair of names for the table to be found again.
    ReadFixedArray(archive, "basePlayerRespawnTimeCount", "basePlayerRespawnTime", basePlayerRespawnTime);
    // These three values and the table above are what PlayerRespawnTime hands on together with the
    // hero's level.
    archive.ReadFloat("longerRespawnGameLengthThreshold", longerRespawnGameLengthThreshold);
    archive.ReadFloat("longerRespawnScalarPerSecond", longerRespawnScalarPerSecond);
    archive.ReadFloat("longerRespawnScalarCap", longerRespawnScalarCap);
    GameModeLimits::ReadSeconds(archive, "initialCapturePointDisableDuration", initialCapturePointDisableDuration);
    archive.ReadObject("passiveExperienceDef", passiveExperienceDef);
    archive.ReadObject("passiveIncomeDef", passiveIncomeDef);
    archive.ReadObject("heroDeathRewardDef", heroDeathRewardDef);
    // Zero lanes is an accepted value; the upper bound is shared with TryHeroWorldScriptDef.
    archive.ReadIntInRange("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    GameModeLimits::ReadSeconds(archive, "structureRespawnTime", structureRespawnTime);
    // The three opening times are read in one call, unlike the other durations. All are floats, so
    // swapping two arguments would still compile and would exchange the times of two alerts.
    GameModeLimits::ReadOpeningTimes(archive, welcomeMajorAlertTime, minionSpawnCountdownMajorAlertTime,
                                     minionSpawnDelayTime);
    archive.ReadObject("welcomeAlert", welcomeAlert);
    archive.ReadObject("minionSpawnCountdownAlert", minionSpawnCountdownAlert);
    archive.ReadObject("minionSpawnAlert", minionSpawnAlert);
    // May be empty, in which case GetRecallAbility returns null.
    archive.ReadField("recallAbility", recallAbility);
    // The position in the list is the player index, and for the shops below it is the team index.
    // Reordering entries therefore moves players or shops.
    ReadFixedVector(archive, "playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    ReadFixedVector(archive, "teamShopLocationCount", "teamShopLocation", teamShopLocations);
    archive.ReadObject("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    // Carries the quest list together with its order flag, initial count, delays and victory
    // ability.
    archive.ReadObject("quests", quests);
    archive.ReadField("musicId", musicId);
    ReadFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.ReadObject("dayNightDef", dayNightDef);
    archive.ReadObject("teamSurrenderDef", teamSurrenderDef);
}

void SkirmishWorldScriptDef::Write(Archive& archive)
{
    WriteFixedArray(archive, "basePlayerRespawnTimeCount", "basePlayerRespawnTime", basePlayerRespawnTime);
    archive.WriteFloat("longerRespawnGameLengthThreshold", longerRespawnGameLengthThreshold);
    archive.WriteFloat("longerRespawnScalarPerSecond", longerRespawnScalarPerSecond);
    archive.WriteFloat("longerRespawnScalarCap", longerRespawnScalarCap);
    archive.WriteFloat("initialCapturePointDisableDuration", initialCapturePointDisableDuration);
    archive.WriteObject("passiveExperienceDef", passiveExperienceDef);
    archive.WriteObject("passiveIncomeDef", passiveIncomeDef);
    archive.WriteObject("heroDeathRewardDef", heroDeathRewardDef);
    archive.WriteInt("laneCount", laneCount);
    archive.WriteFloat("structureRespawnTime", structureRespawnTime);
    // Written as three separate floats although Read takes them in one call, so a renamed key has
    // to be changed both here and in that call.
    archive.WriteFloat("welcomeMajorAlertTime", welcomeMajorAlertTime);
    archive.WriteFloat("minionSpawnCountdownMajorAlertTime", minionSpawnCountdownMajorAlertTime);
    archive.WriteFloat("minionSpawnDelayTime", minionSpawnDelayTime);
    archive.WriteObject("welcomeAlert", welcomeAlert);
    archive.WriteObject("minionSpawnCountdownAlert", minionSpawnCountdownAlert);
    archive.WriteObject("minionSpawnAlert", minionSpawnAlert);
    archive.WriteField("recallAbility", recallAbility);
    WriteFixedVector(archive, "playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    WriteFixedVector(archive, "teamShopLocationCount", "teamShopLocation", teamShopLocations);
    archive.WriteObject("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    archive.WriteObject("quests", quests);
    archive.WriteField("musicId", musicId);
    WriteFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.WriteObject("dayNightDef", dayNightDef);
    archive.WriteObject("teamSurrenderDef", teamSurrenderDef);
}
