#include "Game/Entity/Quest/VericPlagueQuestDef.h"

#include "Core/Utility/Output.h"

void VericPlagueQuestDef::Read(Archive& archive)
{
    archive.ReadField("killVericsInstruction", killVericsInstruction);
    archive.ReadField("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    ReadFixedVector(archive, "vericDefsCount", "vericDef", vericDefs);
    archive.ReadString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.ReadFloat("timeBetweenSpawns", timeBetweenSpawns);
    archive.ReadInt("maxAliveVericCount", maxAliveVericCount);
    archive.ReadInt("victoryThresholdPelts", victoryThresholdPelts);
    archive.ReadInt("participantThresholdPelts", participantThresholdPelts);
    archive.ReadField("spawnOverlay", spawnOverlay);
    archive.ReadField("rewardItem", rewardItem);
    archive.ReadField("perPlayerValueIcon", perPlayerValueIcon);
    archive.ReadObject("mainViewOverlay", mainViewOverlay);
    archive.ReadField("peltUnit", peltUnit);
    archive.ReadField("peltItem", peltItem);
    archive.ReadField("teamSummaryValueFormat", teamSummaryValueFormat);
}

void VericPlagueQuestDef::Write(Archive& archive)
{
    archive.WriteField("killVericsInstruction", killVericsInstruction);
    archive.WriteField("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    WriteFixedVector(archive, "vericDefsCount", "vericDef", vericDefs);
    archive.WriteString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.WriteFloat("timeBetweenSpawns", timeBetweenSpawns);
    archive.WriteInt("maxAliveVericCount", maxAliveVericCount);
    archive.WriteInt("victoryThresholdPelts", victoryThresholdPelts);
    archive.WriteInt("participantThresholdPelts", participantThresholdPelts);
    archive.WriteField("spawnOverlay", spawnOverlay);
    archive.WriteField("rewardItem", rewardItem);
    archive.WriteField("perPlayerValueIcon", perPlayerValueIcon);
    archive.WriteObject("mainViewOverlay", mainViewOverlay);
    archive.WriteField("peltUnit", peltUnit);
    archive.WriteField("peltItem", peltItem);
    archive.WriteField("teamSummaryValueFormat", teamSummaryValueFormat);
}

void VericPlagueQuestDef::Validate(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < vericDefs.Count(); ++i)
    {
        vericDefs[i].unitDefId.ResolveOrFailForDef(requestingDef);
        ASSERT_AS(vericDefs[i].count >= 0, "count >= 0");
        ASSERT_AS(vericDefs[i].peltValue >= 0, "peltValue >= 0.f");
    }
    rewardItem.ResolveOrFailForDef(requestingDef);
}
