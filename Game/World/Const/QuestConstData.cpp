/*
 * Archives the quest lists and, in a separate step, resolves the ids of the normal list on behalf
 * of requestedBy.
 */
#include "Game/World/Const/QuestConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestConstData)

template <typename Io>
void QuestConstData::Visit(Io& io)
{
    io.Object("enabledQuests", enabledQuests);
}

void QuestConstData::ValidateEntityDefIds(const char* requestedBy)
{
    EntityDefId::ResolveAll(enabledQuests.normalEntities.ids, requestedBy);
}
