/*
 * Archives the flag first, since on a read its value decides whether a polygon follows.
 */
#include "Game/Entity/Unit/UnitNavMeshDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitNavMeshDef)

template <typename Io>
void UnitNavMeshDef::Visit(Io& io)
{
    io.Bool("affectsNavMesh", affectsNavMesh);
    // A read with the flag off leaves navMeshPolygon as it was, so the polygon means something
    // only while affectsNavMesh is set.
    if (!affectsNavMesh)
        return;
    io.Object("navMeshPolygon", navMeshPolygon);
    if (io.IsReading())
        ASSERT_AS(navMeshPolygon.vertices.Count() > 0, "navMeshPolygon.Vertices().Count() > 0");
}
