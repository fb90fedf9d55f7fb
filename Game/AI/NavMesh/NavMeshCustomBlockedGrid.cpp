/*
 * Streams the tile grid through one Visit shared by Read and Write, and resizes it, a default
 * Size() emptying it.
 */
#include "Game/AI/NavMesh/NavMeshCustomBlockedGrid.h"

#include "Core/Archive/ArchiveFieldSteps.h"

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshCustomBlockedGrid)

template <typename Io>
void NavMeshCustomBlockedGrid::Visit(Io& io)
{
    VisitDynamicGrid(io, tiles);
}

void NavMeshCustomBlockedGrid::Clear()
{
    tiles.SetSize(Size());
}

void NavMeshCustomBlockedGrid::SetTileCounts(const Size& tileCounts)
{
    tiles.SetSize(tileCounts);
}
