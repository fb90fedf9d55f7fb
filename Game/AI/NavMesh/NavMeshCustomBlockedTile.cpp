#include "Game/AI/NavMesh/NavMeshCustomBlockedTile.h"

void NavMeshCustomBlockedTile::TriangleState::Read(Archive& archive)
{
    archive.ReadBool("blocked", blocked);
}

void NavMeshCustomBlockedTile::TriangleState::Write(Archive& archive)
{
    archive.WriteBool("blocked", blocked);
}

void NavMeshCustomBlockedTile::Read(Archive& archive)
{
    ReadFixedArray(archive, "tileTriangleStates", "tileTriangleState", tileTriangleStates);
}

void NavMeshCustomBlockedTile::Write(Archive& archive)
{
    WriteFixedArray(archive, "tileTriangleStates", "tileTriangleState", tileTriangleStates);
}
