/*
 * Moves one damage response to or from an archive, with a single Visit behind both Read and Write,
 * so a field added there takes part in loading and saving alike.
 */
#include "Game/World/Const/DamageResponse.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageResponse)

template <typename Io>
void DamageResponse::Visit(Io& io)
{
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
    io.Enum("spawnPoint", spawnPoint);
    io.Float("chanceToCreateEffect", chanceToCreateEffect);
    io.Float("minHitPointsPercentage", minHitPointsPercentage);
    io.Float("maxHitPointsPercentage", maxHitPointsPercentage);
    io.Float("minDamageAmount", minDamageAmount);
    io.Float("maxDamageAmount", maxDamageAmount);
    io.Bool("mustBeCriticalDamage", mustBeCriticalDamage);
}
