/*
 * Reads and writes the dragon quest's settings through one shared Visit, so both directions use
 * the same keys, and resolves the definitions they name.
 */
#include "Game/Entity/Quest/KillDragonQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(KillDragonQuestDef)

template <typename Io>
void KillDragonQuestDef::Visit(Io& io)
{
    io.Field("collectPetsInstruction", collectPetsInstruction);
    io.Field("killDragonInstruction", killDragonInstruction);
    io.Field("dragonDefId", dragonDefId);
    // The text goes straight into the fixed buffer, so the capacity passed must match the one
    // dragonSpawnPointName is declared with.
    io.String("dragonSpawnPointName", dragonSpawnPointName.GetBuffer(), kNameCapacity);
    io.Field("heroPetDefId", heroPetDefId);
    io.Int("maxHeroPetCount", maxHeroPetCount);
    io.Float("petAssignmentRange", petAssignmentRange);
    io.Field("rewardItem", rewardItem);
    io.Bool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
}

void KillDragonQuestDef::Validate(const EntityDef* requestingDef) const
{
    dragonDefId.ResolveOrFailForDef(requestingDef);
    heroPetDefId.ResolveOrFailForDef(requestingDef);
    rewardItem.ResolveOrFailForDef(requestingDef);
}
