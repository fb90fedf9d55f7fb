/*
 * Archives the quest part as a nested object and validates it after the common part, naming itself
 * as requester.
 */
#include "Game/Entity/Quest/QuestEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

void QuestEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iQuestDef.Validate(this);
}

DEFINE_READ_WRITE_THROUGH_VISIT(QuestEntityDef)

template <typename Io>
void QuestEntityDef::Visit(Io& io)
{
    io.Object("iQuestDef", iQuestDef);
}
