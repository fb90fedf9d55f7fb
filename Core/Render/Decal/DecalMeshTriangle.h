// A ground triangle as a decal mesh keeps it until it is clipped.
#pragma once

#include "Core/Render/Decal/DecalMeshVertex.h"

struct DecalMeshTriangle
{
    DecalMeshVertex vertices[3];
};
