/*
 * Sends a decal to one of two triangle builders, the terrain's or the prop surface's, and hands on
 * the mesh's own position, size, rotation and uvRect.
 */
#include "Game/Render/MainViewDecalMeshBuilder.h"

#include "Core/Math/Vector2.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Game/Terrain/BuildDecalMeshFromPropTriangles.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

MainViewDecalMeshBuilder::MainViewDecalMeshBuilder(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

void MainViewDecalMeshBuilder::BuildDecalMesh(DecalMesh& mesh)
{
    World* world = worldClient.GetWorld();
    TerrainDecals* terrainDecals = worldClient.GetTerrainDecals();
    // The terrain decals matter just to a decal on the ground, so one on prop surfaces is still
    // built while they are null. Clearing keeps triangles of an earlier build from being drawn at
    // a place that no longer has a surface.
    if (world == nullptr || (!mesh.renderOnPropSurface && terrainDecals == nullptr))
    {
        mesh.ClearTriangles();
        return;
    }
    // A dynamic decal lies flat on the ground within a unit of it, merging only tiles of one height.
    if (!mesh.renderOnPropSurface)
    {
        terrainDecals->BuildMesh(&mesh, Vector2(mesh.position.x, mesh.position.z), mesh.width, mesh.height, 1.0f,
                                 mesh.rotation, 0.0f, mesh.uvRect);
        return;
    }
    BuildDecalMeshFromPropTriangles(world->GetTerrainPropSurfaceForDecals(), &mesh, mesh.width, mesh.height,
                                    mesh.position.x, mesh.position.z, mesh.rotation, mesh.uvRect);
}
