/*
 * Gives the tile and its triangle record one Visit each, which both Read and Write run, so fields
 * and order match.
 */
#include "Game/AI/NavMesh/NavMeshCustomBlockedTile.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshCustomBlockedTile::TriangleState)

template <typename Io>
void NavMeshCustomBlockedTile::TriangleState::Visit(Io& io)
{
    io.Bool("blocked", blocked);
}

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshCustomBlockedTile)

template <typename Io>
void NavMeshCustomBlockedTile::Visit(Io& io)
{
    io.Array("tileTriangleStates", "tileTriangleState", tileTriangleStates);
}
