#include "Game/World/Script/TryHeroWorldScriptDef.h"

#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

void TryHeroWorldScriptDef::Read(Archive& archive)
{
    GameModeLimits::ReadSeconds(archive, "playerRespawnTime", playerRespawnTime);
    archive.ReadIntInRange("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    GameModeLimits::ReadSeconds(archive, "welcomeMajorAlertTime", welcomeMajorAlertTime);
    GameModeLimits::ReadSeconds(archive, "minionSpawnDelayTime", minionSpawnDelayTime);
    archive.ReadObject("welcomeAlert", welcomeAlert);
    archive.ReadObject("minionSpawnAlert", minionSpawnAlert);
    archive.ReadField("recallAbility", recallAbility);
    archive.ReadObject("heroDeathRewardDef", heroDeathRewardDef);
    ReadFixedVector(archive, "playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    archive.ReadObject("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    archive.ReadField("musicId", musicId);
    ReadFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.ReadObject("dayNightDef", dayNightDef);
}

void TryHeroWorldScriptDef::Write(Archive& archive)
{
    archive.WriteFloat("playerRespawnTime", playerRespawnTime);
    archive.WriteInt("laneCount", laneCount);
    archive.WriteFloat("welcomeMajorAlertTime", welcomeMajorAlertTime);
    archive.WriteFloat("minionSpawnDelayTime", minionSpawnDelayTime);
    archive.WriteObject("welcomeAlert", welcomeAlert);
    archive.WriteObject("minionSpawnAlert", minionSpawnAlert);
    archive.WriteField("recallAbility", recallAbility);
    archive.WriteObject("heroDeathRewardDef", heroDeathRewardDef);
    WriteFixedVector(archive, "playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    archive.WriteObject("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    archive.WriteField("musicId", musicId);
    WriteFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.WriteObject("dayNightDef", dayNightDef);
}
