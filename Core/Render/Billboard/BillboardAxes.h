// The two in-plane axes of a billboard's quad, and whether the quad is seen from its back (its
// left and right then change places).
#pragma once

#include "Core/Math/Vector3.h"

struct BillboardAxes
{
    Vector3 right;
    Vector3 up;
    bool flipped = false;
};
