/*
 * Loads and stores the practice mode's rules through one Visit, so both directions share the same
 * keys, order and limits. A new member needs only one line there.
 */
#include "Game/World/Script/TryHeroWorldScriptDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Game/World/Script/GameModeLimits.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TryHeroWorldScriptDef)

template <typename Io>
void TryHeroWorldScriptDef::Visit(Io& io)
{
    GameModeLimits::Seconds(io, "playerRespawnTime", playerRespawnTime);
    // Uses the same lane bounds as the lane game, with 0 allowed.
    io.Int("laneCount", laneCount, 0, GameModeLimits::kMaxLaneCount);
    GameModeLimits::Seconds(io, "welcomeMajorAlertTime", welcomeMajorAlertTime);
    GameModeLimits::Seconds(io, "minionSpawnDelayTime", minionSpawnDelayTime);
    io.Object("welcomeAlert", welcomeAlert);
    io.Object("minionSpawnAlert", minionSpawnAlert);
    // Only the id is handled here; TryHeroWorldScript::ResolveReferences resolves it later.
    io.Field("recallAbility", recallAbility);
    io.Object("heroDeathRewardDef", heroDeathRewardDef);
    // The place in the list is the player index that PlayerSpawnLocation looks up.
    io.List("playerSpawnLocationCount", "playerSpawnLocation", playerSpawnLocations);
    io.Object("unitImmunityDependenciesDef", unitImmunityDependenciesDef);
    io.Field("musicId", musicId);
    io.List("validLoadingScreenTipTypeCount", "tipType", validLoadingScreenTipTypes);
    io.Object("dayNightDef", dayNightDef);
}
