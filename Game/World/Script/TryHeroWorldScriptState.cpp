#include "Game/World/Script/TryHeroWorldScriptState.h"

void TryHeroWorldScriptState::Read(Archive& archive)
{
    archive.ReadBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.ReadBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    archive.ReadFloat("humanPlayerOwnedItemsMaxValue", humanPlayerOwnedItemsMaxValue);
}

void TryHeroWorldScriptState::Write(Archive& archive)
{
    archive.WriteBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.WriteBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    archive.WriteFloat("humanPlayerOwnedItemsMaxValue", humanPlayerOwnedItemsMaxValue);
}

void TryHeroWorldScriptState::GetChecksum(int32_t& checksum) const
{
    const uint32_t flags = (welcomeMajorAlertSpawned ? 1u : 0u) + (minionSpawnMajorAlertSpawned ? 1u : 0u);
    checksum = static_cast<int32_t>(flags + ComputeFletcher32(humanPlayerOwnedItemsMaxValue));
}
