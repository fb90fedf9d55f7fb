// A billboard's four corners as offsets from its position: top-left, top-right, bottom-right,
// bottom-left of the quad as seen unflipped.
#pragma once

#include "Core/Math/Vector3.h"

struct BillboardQuad
{
    Vector3 corners[4];
    bool flipped = false;
};
