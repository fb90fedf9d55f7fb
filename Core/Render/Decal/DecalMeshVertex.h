// One corner of a ground triangle handed to a decal mesh: its position, normal and tangent.
#pragma once

#include "Core/Math/Vector3.h"

struct DecalMeshVertex
{
    Vector3 position;
    Vector3 normal;
    Vector3 tangent;
};
