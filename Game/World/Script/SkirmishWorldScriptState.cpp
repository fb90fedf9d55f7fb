#include "Game/World/Script/SkirmishWorldScriptState.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"

void SkirmishWorldScriptState::Read(Archive& archive)
{
    archive.ReadBool("capturePointsEnabledAfterStart", capturePointsEnabledAfterStart);
    archive.ReadBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.ReadBool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    archive.ReadBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->ReadEntityReferenceOrClear(archive, "afterVictoryFocusUnit", &afterVictoryFocusUnit,
                                             EntityType::Unit);
}

void SkirmishWorldScriptState::Write(Archive& archive)
{
    archive.WriteBool("capturePointsEnabledAfterStart", capturePointsEnabledAfterStart);
    archive.WriteBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.WriteBool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    archive.WriteBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->WriteEntityReference(archive, "afterVictoryFocusUnit", &afterVictoryFocusUnit);
}

void SkirmishWorldScriptState::GetChecksum(int32_t& checksum) const
{
    int32_t sum = 0;
    for (const bool flag : {capturePointsEnabledAfterStart, welcomeMajorAlertSpawned,
                            minionSpawnCountDownMajorAlertSpawned, minionSpawnMajorAlertSpawned})
        sum += flag ? 1 : 0;
    if (afterVictoryFocusUnit != nullptr)
        sum += afterVictoryFocusUnit->GetId();
    checksum = sum;
}
