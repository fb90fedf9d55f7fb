/*
 * Moves the challenge's rules between the definition object and an archive. Reading and writing
 * both run through the one Visit, so the two directions share keys, order and bounds. Some members
 * pass as nested objects with fields of their own, while the starting assets sit directly among
 * the challenge's own keys.
 */
#include "Game/World/Script/LastHitChallengeWorldScriptDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

template <typename Io>
void LastHitChallengeWorldScriptDef::Visit(Io&& io)
{
    io.Int("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    // The bounds are symmetric, so a negative number of seconds is within range here, as it is for
    // the alert and spawn times below.
    io.Float("playerRespawnTime", playerRespawnTime, -GameModeLimits::kMaxSeconds, GameModeLimits::kMaxSeconds);
    io.String("playerSpawnLocation", playerSpawnLocation.GetBuffer(), kTextCapacity);
    io.String("shopLocation", shopLocation.GetBuffer(), kTextCapacity);
    // Visited by itself instead of through the whole income object, so the passive rate and its
    // start time are neither read nor written here.
    io.Field("startingAssets", income.startingAssets);
    io.Field("pointsOnLastHitEffectId", pointsOnLastHitEffectId);
    io.Field("pointsOnLastHitSoundId", pointsOnLastHitSoundId);
    io.Enum("pointsOnLastHitEffectAttachPointGroup", pointsOnLastHitEffectAttachPointGroup);
    io.Enum("acquiredMultiplierEffectAttachPointGroup", acquiredMultiplierEffectAttachPointGroup);
    io.List("lastHitMultiplierCount", "lastHitMultiplier", lastHitMultipliers, false);
    io.String("enemyWaveSpawnerLabel", enemyWaveSpawnerLabel.GetBuffer(), kTextCapacity);
    // The bound of three matches the one the state sets for its tower pointers; changing one calls
    // for changing the other.
    io.List("enemyTowerLabelCount", "enemyTowerLabel", enemyTowerLabels, false);
    io.Field("powerUpSpawningUnitDef", powerUpSpawningUnitDef);
    io.Field("powerUpUnitDef", powerUpUnitDef);
    io.Float("welcomeMajorAlertTime", welcomeMajorAlertTime, -GameModeLimits::kMaxSeconds, GameModeLimits::kMaxSeconds);
    io.Float("minionSpawnCountdownMajorAlertTime", minionSpawnCountdownMajorAlertTime, -GameModeLimits::kMaxSeconds,
             GameModeLimits::kMaxSeconds);
    io.Float("minionSpawnDelayTime", minionSpawnDelayTime, -GameModeLimits::kMaxSeconds, GameModeLimits::kMaxSeconds);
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

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeWorldScriptDef)
