// The triangles of walkable props (bridges, ramps, rocks) over a map's terrain,
// which lift the ground where they lie above it. A surface with no triangles,
// as every surface is so far, answers the terrain's own height.
#pragma once

#include "Core/Math/Vector3.h"

class TerrainSurface;

class TerrainPropSurface
{
public:
    // The terrain must outlive the surface (both belong to one world).
    explicit TerrainPropSurface(const TerrainSurface& terrainSurface);
    TerrainPropSurface(const TerrainPropSurface&) = delete;
    TerrainPropSurface& operator=(const TerrainPropSurface&) = delete;

    // The point on the ground under (x, z): (x, ground height, z).
    Vector3 GetGroundPosition(float x, float z) const;
    // The same under the position's x and z; its y is ignored.
    Vector3 GetGroundPosition(const Vector3& position) const;

private:
    const TerrainSurface& terrainSurface;
};
