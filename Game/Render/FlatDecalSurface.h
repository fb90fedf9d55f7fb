// The ground of a view without a map (the front end's hero preview): a decal mesh is filled with
// one flat rectangle lying in the decal's own plane, so that a decal there (the pedestal marking
// under a previewed hero) is drawn by the same decal rendering as on a map.
#pragma once

#include "Core/Effect/DecalMeshBuilder.h"

class FlatDecalSurface final : public DecalMeshBuilder
{
public:
    // FillDecalMesh.
    void BuildDecalMesh(DecalMesh& mesh) override;

    // The rectangle of the mesh's width and height around its position, turned by its rotation, as
    // two triangles facing up; then the mesh clips them to itself and gives them its texture
    // coordinates.
    static void FillDecalMesh(DecalMesh& mesh);
};
