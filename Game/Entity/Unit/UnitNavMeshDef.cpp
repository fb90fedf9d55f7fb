#include "Game/Entity/Unit/UnitNavMeshDef.h"

#include "Core/Utility/Output.h"

void UnitNavMeshDef::Read(Archive& archive)
{
    archive.ReadBool("affectsNavMesh", affectsNavMesh);
    if (!affectsNavMesh)
        return;
    archive.ReadObject("navMeshPolygon", navMeshPolygon);
    ASSERT_AS(navMeshPolygon.vertices.Count() > 0, "navMeshPolygon.Vertices().Count() > 0");
}

void UnitNavMeshDef::Write(Archive& archive)
{
    archive.WriteBool("affectsNavMesh", affectsNavMesh);
    if (affectsNavMesh)
        archive.WriteObject("navMeshPolygon", navMeshPolygon);
}
