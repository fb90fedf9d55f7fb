// Rebuilds a decal mesh whose decal parameters are filled (placement, size, texture rectangle,
// the kind of surface) from the surfaces of the view that owns an effect system: the terrain or
// the prop surfaces of a match, a flat rectangle in a viewer.
#pragma once

class DecalMesh;

class DecalMeshBuilder
{
public:
    virtual void BuildDecalMesh(DecalMesh& mesh) = 0;

protected:
    ~DecalMeshBuilder() = default;
};
