/*
 * Reads and writes one group id together with its counted, growable list of mesh points.
 */
#include "Game/World/Const/DefaultMeshPointGroup.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DefaultMeshPointGroup)

template <typename Io>
void DefaultMeshPointGroup::Visit(Io& io)
{
    io.Enum("groupId", groupId);
    io.DynamicList("meshPointCount", "meshPoint", meshPoints);
}
