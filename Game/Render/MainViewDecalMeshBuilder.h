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

    // On the terrain through the terrain decals' mesh building (depth 1, only equal heights
    // merged); without a world the mesh is left empty.
    void BuildDecalMesh(DecalMesh& mesh) override;

private:
    WorldClient& worldClient;
};
