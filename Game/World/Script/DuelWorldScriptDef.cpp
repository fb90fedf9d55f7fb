/*
 * Carries the duel's rules between their members and an archive. One visiting template serves both
 * directions, so reading and writing share the same keys, order and bounds. The read or write
 * object passed in decides which way each value moves, and nested records are handed on as objects
 * of their own.
 */
#include "Game/World/Script/DuelWorldScriptDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DuelWorldScriptDef)

template <typename Io>
void DuelWorldScriptDef::Visit(Io& io)
{
    io.List("killLimitDefCount", "killLimitDef", killLimitDefs);
    // A fixed table indexed by hero level, so its length is part of the format, unlike the lists,
    // whose stored count may vary up to their capacity.
    io.Array("basePlayerRespawnTimeCount", "basePlayerRespawnTime", basePlayerRespawnTime);
    io.Float("longerRespawnGameLengthThreshold", longerRespawnGameLengthThreshold);
    io.Float("longerRespawnScalarPerSecond", longerRespawnScalarPerSecond);
    io.Float("longerRespawnScalarCap", longerRespawnScalarCap);
    io.Object("passiveExperienceDef", passiveExperienceDef);
    io.Object("passiveIncomeDef", passiveIncomeDef);
    io.Object("heroDeathRewardDef", heroDeathRewardDef);
    io.Int("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    // Visits three keys in the order of these arguments; swapping two of them would load one
    // alert's time into another.
    GameModeLimits::OpeningTimes(io, welcomeMajorAlertTime, minionSpawnCountdownMajorAlertTime, minionSpawnDelayTime);
    io.Object("welcomeAlert", welcomeAlert);
    io.Object("minionSpawnCountdownAlert", minionSpawnCountdownAlert);
    io.Object("minionSpawnAlert", minionSpawnAlert);
    io.Field("recallAbility", recallAbility);
    io.List("playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    io.List("teamShopLocationCount", "teamShopLocation", teamShopLocations);
    io.Object("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    io.Field("musicId", musicId);
    io.List("validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    io.Object("dayNightDef", dayNightDef);
    io.Object("teamSurrenderDef", teamSurrenderDef);
}
