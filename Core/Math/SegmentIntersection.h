// Where one planar segment crosses another: at most one parameter along the
// segment asked, and whether the two lie on one line.
#pragma once

#include "Core/Type/FixedVector.h"

struct SegmentIntersection
{
    FixedVector<float, 1> tValues;
    bool isColinear = false;
};
