/*
 * Reads and writes the quest definition id through one shared Visit, and checks that the id
 * resolves.
 */
#include "Game/Entity/Mission/QuestMissionDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestMissionDef)

template <typename Io>
void QuestMissionDef::Visit(Io& io)
{
    io.Field("questDefId", questDefId);
}

void QuestMissionDef::Validate(const EntityDef* requestingDef) const
{
    questDefId.ResolveOrFailForDef(requestingDef);
}
