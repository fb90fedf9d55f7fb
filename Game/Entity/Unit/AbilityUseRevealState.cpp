#include "Game/Entity/Unit/AbilityUseRevealState.h"

void AbilityUseRevealState::Read(Archive& archive)
{
    archive.ReadBool("isActive", isActive);
    archive.ReadPoint("position", position);
    archive.ReadFloat("timeOfCreation", timeOfCreation);
}

void AbilityUseRevealState::Write(Archive& archive)
{
    archive.WriteBool("isActive", isActive);
    archive.WritePoint("position", position);
    archive.WriteFloat("timeOfCreation", timeOfCreation);
}

void AbilityUseRevealState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = (isActive ? 1u : 0u) + static_cast<uint32_t>(position.x) + static_cast<uint32_t>(position.y) +
                         ComputeFletcher32(timeOfCreation);
    checksum = static_cast<int32_t>(sum);
}
