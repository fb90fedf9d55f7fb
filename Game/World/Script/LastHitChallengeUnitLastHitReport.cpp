#include "Game/World/Script/LastHitChallengeUnitLastHitReport.h"

void LastHitChallengeUnitLastHitReport::Read(Archive& archive)
{
    archive.ReadInt("lastHitCount", lastHitCount);
    archive.ReadInt("spawnCount", spawnCount);
    archive.ReadInt("pointsEarned", pointsEarned);
}

void LastHitChallengeUnitLastHitReport::Write(Archive& archive)
{
    archive.WriteInt("lastHitCount", lastHitCount);
    archive.WriteInt("spawnCount", spawnCount);
    archive.WriteInt("pointsEarned", pointsEarned);
}

void LastHitChallengeUnitLastHitReport::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(lastHitCount) + static_cast<uint32_t>(spawnCount) +
                                    static_cast<uint32_t>(pointsEarned));
}
