// Builds the decal meshes of the match's effects from the client world's surfaces: on the decal
// prop surface when the decal lies on prop surfaces, else on the terrain.
#pragma once

#include "Core/Effect/DecalMeshBuilder.h"

class WorldClient;

class MainViewDecalMeshBuilder final : public DecalMeshBuilder
{
public:
    // The client must outlive the builder; its world may come and go.
    explicit MainViewDecalMeshBuilder(WorldClient& worldClient);

    // Without a world the mesh is left empty, and so is a decal on the terrain, whose triangles
    // the terrain decals do not hand out yet.
    void BuildDecalMesh(DecalMesh& mesh) override;

private:
    WorldClient& worldClient;
};
