/*
 * Reads and writes the quest settings through one Visit, so a key added or moved there changes
 * both directions at once and their order stays equal.
 */
#include "Game/World/Script/WorldScriptQuestsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldScriptQuestsDef)

template <typename Io>
void WorldScriptQuestsDef::Visit(Io& io)
{
    io.Float("timeDelayForFirstQuestStart", timeDelayForFirstQuestStart);
    io.Float("timeDelayBetweenQuests", timeDelayBetweenQuests);
    io.Int("initialQuestCount", initialQuestCount);
    io.Field("questVictoryAbility", questVictoryAbility);
    io.Bool("isQuestOrderRandom", isQuestOrderRandom);
    io.Object("availableQuests", availableQuests);
}
