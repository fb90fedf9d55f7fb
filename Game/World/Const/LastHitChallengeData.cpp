/*
 * Archives the challenge's scoring through one Visit for both directions; the game mode id goes
 * straight through its character buffer, bounded by kIdCapacity.
 */
#include "Game/World/Const/LastHitChallengeData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeData)

template <typename Io>
void LastHitChallengeData::Visit(Io& io)
{
    io.String("gameModeId", gameModeId.GetBuffer(), WorldGameMode::kIdCapacity);
    io.Array("unitLastHitDataCount", "unitLastHitData", unitLastHitData);
    io.Array("bonusDataCount", "bonusData", bonusData);
    io.Int("pointsForFirstBlood", pointsForFirstBlood);
}
