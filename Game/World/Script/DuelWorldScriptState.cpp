#include "Game/World/Script/DuelWorldScriptState.h"

#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"

DuelWorldScriptState::DuelWorldScriptState(const DuelWorldScript* script)
{
    for (int32_t i = 0; i < kTeamCount; ++i)
        teamStates[i].Bind(script, i);
}

DuelWorldScriptState::~DuelWorldScriptState()
{
    ASSERT_AS(afterVictoryFocusUnit == NULL, "_afterVictoryFocusUnit == NULL");
}

void DuelWorldScriptState::Read(Archive& archive)
{
    archive.ReadBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.ReadBool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    archive.ReadBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    ReadFixedArray(archive, "teamStateCount", "teamState", teamStates);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->ReadEntityReferenceOrClear(archive, "afterVictoryFocusUnit", &afterVictoryFocusUnit,
                                             EntityType::Unit);
}

void DuelWorldScriptState::Write(Archive& archive)
{
    archive.WriteBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.WriteBool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    archive.WriteBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    WriteFixedArray(archive, "teamStateCount", "teamState", teamStates);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->WriteEntityReference(archive, "afterVictoryFocusUnit", &afterVictoryFocusUnit);
}

void DuelWorldScriptState::GetChecksum(int32_t& checksum) const
{
    // Sums wrap at 32 bits.
    uint32_t sum = 0;
    for (const bool flag :
         {welcomeMajorAlertSpawned, minionSpawnCountDownMajorAlertSpawned, minionSpawnMajorAlertSpawned})
        sum += flag ? 1 : 0;
    for (int32_t i = 0; i < kTeamCount; ++i)
    {
        int32_t team = 0;
        teamStates[i].GetChecksum(team);
        sum += static_cast<uint32_t>(team);
    }
    if (afterVictoryFocusUnit != nullptr)
        sum += static_cast<uint32_t>(afterVictoryFocusUnit->GetId());
    checksum = static_cast<int32_t>(sum);
}
