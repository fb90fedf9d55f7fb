#include "Game/Entity/Quest/KingOfTheHillPlayerState.h"

void KingOfTheHillPlayerState::Read(Archive& archive)
{
    archive.ReadBool("isOnHill", isOnHill);
    archive.ReadField("assetsEarned", assetsEarned);
    archive.ReadFloat("experienceEarned", experienceEarned);
}

void KingOfTheHillPlayerState::Write(Archive& archive)
{
    archive.WriteBool("isOnHill", isOnHill);
    archive.WriteField("assetsEarned", assetsEarned);
    archive.WriteFloat("experienceEarned", experienceEarned);
}

void KingOfTheHillPlayerState::GetChecksum(int32_t& checksum) const
{
    int32_t assetsChecksum = 0;
    assetsEarned.GetChecksum(assetsChecksum);
    const uint32_t sum =
        (isOnHill ? 1u : 0u) + static_cast<uint32_t>(assetsChecksum) + ComputeFletcher32(experienceEarned);
    checksum = static_cast<int32_t>(sum);
}
