#include "Game/Entity/Quest/KingOfTheHillTeamState.h"

void KingOfTheHillTeamState::Read(Archive& archive)
{
    archive.ReadFloat("score", score);
    archive.ReadInt("playerCountOnHill", playerCountOnHill);
}

void KingOfTheHillTeamState::Write(Archive& archive)
{
    archive.WriteFloat("score", score);
    archive.WriteInt("playerCountOnHill", playerCountOnHill);
}

void KingOfTheHillTeamState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(score) + static_cast<uint32_t>(playerCountOnHill));
}
