#include "Game/Render/MainViewDecalMeshBuilder.h"

#include "Core/Render/Decal/DecalMesh.h"
#include "Game/Terrain/BuildDecalMeshFromPropTriangles.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

MainViewDecalMeshBuilder::MainViewDecalMeshBuilder(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

void MainViewDecalMeshBuilder::BuildDecalMesh(DecalMesh& mesh)
{
    World* world = worldClient.GetWorld();
    if (world == nullptr || !mesh.renderOnPropSurface)
    {
        mesh.ClearTriangles();
        return;
    }
    BuildDecalMeshFromPropTriangles(world->GetTerrainPropSurfaceForDecals(), &mesh, mesh.width, mesh.height,
                                    mesh.position.x, mesh.position.z, mesh.rotation, mesh.uvRect);
}
