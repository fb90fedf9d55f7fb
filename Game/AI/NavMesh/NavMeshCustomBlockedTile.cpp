#include "Game/AI/NavMesh/NavMeshCustomBlockedTile.h"

#include "Core/Archive/ArchiveFieldIo.h"

void NavMeshCustomBlockedTile::TriangleState::Read(Archive& archive)
{
    archive.ReadBool("blocked", blocked);
}

void NavMeshCustomBlockedTile::TriangleState::Write(Archive& archive)
{
    archive.WriteBool("blocked", blocked);
}

DEFINE_READ_WRITE_THROUGH_VISIT(NavMeshCustomBlockedTile)

template <typename Io>
void NavMeshCustomBlockedTile::Visit(Io& io)
{
    io.Array("tileTriangleStates", "tileTriangleState", tileTriangleStates);
}
