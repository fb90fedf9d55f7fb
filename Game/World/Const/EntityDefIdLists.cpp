/*
 * Stores the two definition lists as separate nested objects, so each stays distinguishable after
 * loading.
 */
#include "Game/World/Const/EntityDefIdLists.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EntityDefIdLists)

template <typename Io>
void EntityDefIdLists::Visit(Io& io)
{
    io.Object("normalEntities", normalEntities);
    io.Object("devBuildAddedEntities", devBuildAddedEntities);
}
