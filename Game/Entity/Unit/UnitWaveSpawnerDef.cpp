#include "Game/Entity/Unit/UnitWaveSpawnerDef.h"

void UnitWaveSpawnerDef::Read(Archive& archive)
{
    archive.ReadBool("isWaveSpawner", isWaveSpawner);
}

void UnitWaveSpawnerDef::Write(Archive& archive)
{
    archive.WriteBool("isWaveSpawner", isWaveSpawner);
}
