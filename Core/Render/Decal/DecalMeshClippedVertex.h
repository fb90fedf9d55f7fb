// A corner of a clipped decal polygon: the ground vertex and the texture coordinate the decal's
// placement gives it.
#pragma once

#include "Core/Render/Decal/DecalMeshVertex.h"

struct DecalMeshClippedVertex
{
    DecalMeshVertex vertex;
    float u = 0.0f;
    float v = 0.0f;
};
