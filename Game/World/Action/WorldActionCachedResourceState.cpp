#include "Game/World/Action/WorldActionCachedResourceState.h"

void WorldActionCachedResourceState::Read(Archive& archive)
{
    ReadEnum(archive, "type", type);
    archive.ReadFloat("totalMaxPoints", totalMaxPoints);
    archive.ReadFloat("bonusMaxPoints", bonusMaxPoints);
    archive.ReadFloat("currentPoints", currentPoints);
}

void WorldActionCachedResourceState::Write(Archive& archive)
{
    WriteEnum(archive, "type", type);
    archive.WriteFloat("totalMaxPoints", totalMaxPoints);
    archive.WriteFloat("bonusMaxPoints", bonusMaxPoints);
    archive.WriteFloat("currentPoints", currentPoints);
}

void WorldActionCachedResourceState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = static_cast<uint32_t>(type) + ComputeFletcher32(totalMaxPoints) +
                         ComputeFletcher32(bonusMaxPoints) + ComputeFletcher32(currentPoints);
    checksum = static_cast<int32_t>(sum);
}

bool WorldActionCachedResourceState::operator==(const WorldActionCachedResourceState& rhs) const
{
    return type == rhs.type && totalMaxPoints == rhs.totalMaxPoints && bonusMaxPoints == rhs.bonusMaxPoints &&
           currentPoints == rhs.currentPoints;
}
