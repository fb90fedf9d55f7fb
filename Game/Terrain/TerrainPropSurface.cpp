#include "Game/Terrain/TerrainPropSurface.h"

#include "Game/Terrain/TerrainSurface.h"

TerrainPropSurface::TerrainPropSurface(const TerrainSurface& _terrainSurface)
    : terrainSurface(_terrainSurface)
{
}

Vector3 TerrainPropSurface::GetGroundPosition(float x, float z) const
{
    return Vector3(x, terrainSurface.GetHeight(x, z), z);
}

Vector3 TerrainPropSurface::GetGroundPosition(const Vector3& position) const
{
    return GetGroundPosition(position.x, position.z);
}
