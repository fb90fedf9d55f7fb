/*
 * Sends the placed-entity list and the uid counter through one Visit, so reading and writing share
 * keys and order.
 */
#include "Game/World/WorldMetaEntities.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldMetaEntities)

template <typename Io>
void WorldMetaEntities::Visit(Io& io)
{
    io.DynamicList("metaEntityCount", "metaEntity", metaEntities);
    io.Int("nextUid", nextUid);
}

void WorldMetaEntities::Clear()
{
    metaEntities.Clear();
    nextUid = 0;
}
