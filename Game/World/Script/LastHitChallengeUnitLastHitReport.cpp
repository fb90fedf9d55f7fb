/*
 * Archives and checksums the counts of one kind of unit; the checksum adds them as unsigned
 * values, so a large total wraps instead of overflowing a signed integer.
 */
#include "Game/World/Script/LastHitChallengeUnitLastHitReport.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeUnitLastHitReport)

template <typename Io>
void LastHitChallengeUnitLastHitReport::Visit(Io& io)
{
    io.Int("lastHitCount", lastHitCount);
    io.Int("spawnCount", spawnCount);
    io.Int("pointsEarned", pointsEarned);
}

void LastHitChallengeUnitLastHitReport::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(lastHitCount) + static_cast<uint32_t>(spawnCount) +
                                    static_cast<uint32_t>(pointsEarned));
}
