#include "Game/World/Script/DuelWorldScriptDef.h"

#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

void DuelWorldScriptDef::Read(Archive& archive)
{
    ReadFixedVector(archive, "killLimitDefCount", "killLimitDef", killLimitDefs);
    ReadFixedArray(archive, "basePlayerRespawnTimeCount", "basePlayerRespawnTime", basePlayerRespawnTime);
    archive.ReadFloat("longerRespawnGameLengthThreshold", longerRespawnGameLengthThreshold);
    archive.ReadFloat("longerRespawnScalarPerSecond", longerRespawnScalarPerSecond);
    archive.ReadFloat("longerRespawnScalarCap", longerRespawnScalarCap);
    archive.ReadObject("passiveExperienceDef", passiveExperienceDef);
    archive.ReadObject("passiveIncomeDef", passiveIncomeDef);
    archive.ReadObject("heroDeathRewardDef", heroDeathRewardDef);
    archive.ReadIntInRange("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    GameModeLimits::ReadOpeningTimes(archive, welcomeMajorAlertTime, minionSpawnCountdownMajorAlertTime,
                                     minionSpawnDelayTime);
    archive.ReadObject("welcomeAlert", welcomeAlert);
    archive.ReadObject("minionSpawnCountdownAlert", minionSpawnCountdownAlert);
    archive.ReadObject("minionSpawnAlert", minionSpawnAlert);
    archive.ReadField("recallAbility", recallAbility);
    ReadFixedVector(archive, "playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    ReadFixedVector(archive, "teamShopLocationCount", "teamShopLocation", teamShopLocations);
    archive.ReadObject("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    archive.ReadField("musicId", musicId);
    ReadFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.ReadObject("dayNightDef", dayNightDef);
    archive.ReadObject("teamSurrenderDef", teamSurrenderDef);
}

void DuelWorldScriptDef::Write(Archive& archive)
{
    WriteFixedVector(archive, "killLimitDefCount", "killLimitDef", killLimitDefs);
    WriteFixedArray(archive, "basePlayerRespawnTimeCount", "basePlayerRespawnTime", basePlayerRespawnTime);
    archive.WriteFloat("longerRespawnGameLengthThreshold", longerRespawnGameLengthThreshold);
    archive.WriteFloat("longerRespawnScalarPerSecond", longerRespawnScalarPerSecond);
    archive.WriteFloat("longerRespawnScalarCap", longerRespawnScalarCap);
    archive.WriteObject("passiveExperienceDef", passiveExperienceDef);
    archive.WriteObject("passiveIncomeDef", passiveIncomeDef);
    archive.WriteObject("heroDeathRewardDef", heroDeathRewardDef);
    archive.WriteInt("laneCount", laneCount);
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
    archive.WriteField("musicId", musicId);
    WriteFixedVector(archive, "validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    archive.WriteObject("dayNightDef", dayNightDef);
    archive.WriteObject("teamSurrenderDef", teamSurrenderDef);
}
