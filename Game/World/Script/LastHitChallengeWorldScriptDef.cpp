#include "Game/World/Script/LastHitChallengeWorldScriptDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

template <typename Io>
void LastHitChallengeWorldScriptDef::Visit(Io&& io)
{
    io.Int("laneCount", laneCount);
    io.Float("playerRespawnTime", playerRespawnTime);
    io.String("playerSpawnLocation", playerSpawnLocation.GetBuffer(), kTextCapacity);
    io.String("shopLocation", shopLocation.GetBuffer(), kTextCapacity);
    io.Field("startingAssets", income.startingAssets);
    io.Field("pointsOnLastHitEffectId", pointsOnLastHitEffectId);
    io.Field("pointsOnLastHitSoundId", pointsOnLastHitSoundId);
    io.Enum("pointsOnLastHitEffectAttachPointGroup", pointsOnLastHitEffectAttachPointGroup);
    io.Enum("acquiredMultiplierEffectAttachPointGroup", acquiredMultiplierEffectAttachPointGroup);
    io.List("lastHitMultiplierCount", "lastHitMultiplier", lastHitMultipliers, false);
    io.String("enemyWaveSpawnerLabel", enemyWaveSpawnerLabel.GetBuffer(), kTextCapacity);
    io.List("enemyTowerLabelCount", "enemyTowerLabel", enemyTowerLabels, false);
    io.Field("powerUpSpawningUnitDef", powerUpSpawningUnitDef);
    io.Field("powerUpUnitDef", powerUpUnitDef);
    io.Float("welcomeMajorAlertTime", welcomeMajorAlertTime);
    io.Float("minionSpawnCountdownMajorAlertTime", minionSpawnCountdownMajorAlertTime);
    io.Float("minionSpawnDelayTime", minionSpawnDelayTime);
    io.Object("welcomeAlert", welcomeAlert);
    io.Object("minionSpawnCountdownAlert", minionSpawnCountdownAlert);
    io.Object("minionSpawnAlert", minionSpawnAlert);
    io.Object("firstBloodMajorAlert", firstBloodMajorAlert);
    io.Object("multiKillMajorAlert", multiKillMajorAlert);
    io.Object("powerUpPickedUpMajorAlert", powerUpPickedUpMajorAlert);
    io.Field("recallAbility", recallAbility);
    io.Field("musicId", musicId);
    io.Object("dayNightDef", dayNightDef);
    io.Object("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
}

void LastHitChallengeWorldScriptDef::Read(Archive& archive)
{
    Visit(FieldReader{archive});
}

void LastHitChallengeWorldScriptDef::Write(Archive& archive)
{
    Visit(FieldWriter{archive});
}
