// A triangle in space, its corners v0, v1, v2.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/FixedVector.h"

struct LineSegment3;

struct Triangle3
{
    Vector3 v0;
    Vector3 v1;
    Vector3 v2;

    Triangle3() = default;
    Triangle3(const Vector3& v0_, const Vector3& v1_, const Vector3& v2_)
        : v0(v0_)
        , v1(v1_)
        , v2(v2_)
    {
    }

    // The ray parameter where the ray meets the triangle (negative behind the
    // origin); none when it misses or runs parallel to the triangle.
    FixedVector<float, 1> IntersectRay(const LineSegment3& ray) const;
    // The unit normal (v1 - v0) x (v2 - v0).
    Vector3 Normal() const;
};
