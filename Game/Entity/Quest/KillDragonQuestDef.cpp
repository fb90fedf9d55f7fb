#include "Game/Entity/Quest/KillDragonQuestDef.h"

void KillDragonQuestDef::Read(Archive& archive)
{
    archive.ReadField("collectPetsInstruction", collectPetsInstruction);
    archive.ReadField("killDragonInstruction", killDragonInstruction);
    archive.ReadField("dragonDefId", dragonDefId);
    archive.ReadString("dragonSpawnPointName", dragonSpawnPointName.GetBuffer(), kNameCapacity);
    archive.ReadField("heroPetDefId", heroPetDefId);
    archive.ReadInt("maxHeroPetCount", maxHeroPetCount);
    archive.ReadFloat("petAssignmentRange", petAssignmentRange);
    archive.ReadField("rewardItem", rewardItem);
    archive.ReadBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
}

void KillDragonQuestDef::Write(Archive& archive)
{
    archive.WriteField("collectPetsInstruction", collectPetsInstruction);
    archive.WriteField("killDragonInstruction", killDragonInstruction);
    archive.WriteField("dragonDefId", dragonDefId);
    archive.WriteString("dragonSpawnPointName", dragonSpawnPointName.GetBuffer(), kNameCapacity);
    archive.WriteField("heroPetDefId", heroPetDefId);
    archive.WriteInt("maxHeroPetCount", maxHeroPetCount);
    archive.WriteFloat("petAssignmentRange", petAssignmentRange);
    archive.WriteField("rewardItem", rewardItem);
    archive.WriteBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
}

void KillDragonQuestDef::Validate(const EntityDef* requestingDef) const
{
    dragonDefId.ResolveOrFailForDef(requestingDef);
    heroPetDefId.ResolveOrFailForDef(requestingDef);
    rewardItem.ResolveOrFailForDef(requestingDef);
}
