#include "Game/Terrain/BuildDecalMeshFromPropTriangles.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Uv.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainPropSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
DecalMeshVertex PropDecalVertex(const Vector3& position, const Vector3& normal, const Vector3& tangent)
{
    DecalMeshVertex vertex;
    vertex.position = position;
    vertex.normal = normal;
    vertex.tangent = tangent;
    return vertex;
}

// The tiles from first to last (inclusive) on one axis that lie in a grid of count tiles; worked out
// in double so a vast or far decal walks no tile past the grid.
struct PropDecalTileSpan
{
    int32_t first = 0;
    int32_t last = -1;
};

PropDecalTileSpan PropDecalSpan(double centre, double reach, int32_t count)
{
    PropDecalTileSpan span;
    const double first = std::max(centre - reach, 0.0);
    const double last = std::min(centre + reach, double(count) - 1.0);
    if (first <= last)
    {
        span.first = int32_t(first);
        span.last = int32_t(last);
    }
    return span;
}

// Adds the triangles of the tiles not yet taken by this build; false once the mesh refuses one.
bool AddPropTrianglesOfTiles(TerrainPropSurface& surface, DecalMesh& mesh, const PropDecalTileSpan& xs,
                             const PropDecalTileSpan& zs)
{
    const uint32_t build = surface.GetDecalBuildCount();
    for (int32_t tileZ = zs.first; tileZ <= zs.last; ++tileZ)
    {
        for (int32_t tileX = xs.first; tileX <= xs.last; ++tileX)
        {
            for (PropSurfaceTriangle* triangle : surface.GetCell(Point(tileX, tileZ)))
            {
                if (triangle->decalBuildStamp == build)
                    continue;
                if (!mesh.AddTriangles(PropDecalVertex(triangle->p0, triangle->n0, triangle->t0),
                                       PropDecalVertex(triangle->p1, triangle->n1, triangle->t1),
                                       PropDecalVertex(triangle->p2, triangle->n2, triangle->t2)))
                    return false;
                triangle->decalBuildStamp = build;
            }
        }
    }
    return true;
}
}

void BuildDecalMeshFromPropTriangles(TerrainPropSurface& surface, DecalMesh* mesh, float width, float height, float x,
                                     float z, const Matrix33& rotation, const UvRect& uvRect)
{
    ProfilerScope scope("BuildDecalMeshFromPropTriangles");
    if (!ASSERT(mesh != NULL))
        return;
    mesh->ClearTriangles();
    // No area gives infinite texture coordinates; a centre that is no number has no tile.
    if (!(width > 0.0f && height > 0.0f) || !std::isfinite(x) || !std::isfinite(z))
        return;
    {
        ProfilerScope addScope("AddTriangles");
        const Size& tileCounts = surface.GetTileCounts();
        const double halfWidth = double(width) / 2.0;
        const double halfHeight = double(height) / 2.0;
        const double reach = std::ceil(std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight));
        AddPropTrianglesOfTiles(surface, *mesh, PropDecalSpan(std::floor(double(x)), reach, tileCounts.width),
                                PropDecalSpan(std::floor(double(z)), reach, tileCounts.height));
        surface.AdvanceDecalBuildCount();
    }
    const Vector3 centre = surface.GetGroundPosition(x, z);
    mesh->ClipTriangles(centre, rotation, width, height);
    mesh->GenerateTextureCoords(centre, rotation, width, height, uvRect);
}
