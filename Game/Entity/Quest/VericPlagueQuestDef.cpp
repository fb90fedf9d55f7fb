/*
 * Passes the quest's record through one templated Visit that serves reading and writing, so the
 * keys and their order are the same both ways. Validate then works on the filled record, resolving
 * the ids of the wave entries and of the reward and asserting on the entries' numbers.
 */
#include "Game/Entity/Quest/VericPlagueQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(VericPlagueQuestDef)

template <typename Io>
void VericPlagueQuestDef::Visit(Io& io)
{
    io.Field("killVericsInstruction", killVericsInstruction);
    io.Field("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    io.List("vericDefsCount", "vericDef", vericDefs);
    // The text goes straight into the member's own buffer, so the capacity passed here must stay
    // the one the member was declared with.
    io.String("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    io.Float("timeBetweenSpawns", timeBetweenSpawns);
    io.Int("maxAliveVericCount", maxAliveVericCount);
    io.Int("victoryThresholdPelts", victoryThresholdPelts);
    io.Int("participantThresholdPelts", participantThresholdPelts);
    io.Field("spawnOverlay", spawnOverlay);
    io.Field("rewardItem", rewardItem);
    io.Field("perPlayerValueIcon", perPlayerValueIcon);
    io.Object("mainViewOverlay", mainViewOverlay);
    io.Field("peltUnit", peltUnit);
    io.Field("peltItem", peltItem);
    io.Field("teamSummaryValueFormat", teamSummaryValueFormat);
}

void VericPlagueQuestDef::Validate(const EntityDef* requestingDef) const
{
    // An empty list passes without a check, and a count or pelt value of 0 is accepted.
    for (int32_t i = 0; i < vericDefs.Count(); ++i)
    {
        vericDefs[i].unitDefId.ResolveOrFailForDef(requestingDef);
        ASSERT_AS(vericDefs[i].count >= 0, "count >= 0");
        ASSERT_AS(vericDefs[i].peltValue >= 0, "peltValue >= 0.f");
    }
    rewardItem.ResolveOrFailForDef(requestingDef);
}
