// Cubic Hermite segment from p0 with tangent m0 to p1 with tangent m1, for
// scripted movements along curves. Every coefficient, product and partial sum
// is rounded to float in a fixed order, since movements enter the simulation.
#pragma once

#include "Core/Math/Vector3.h"

struct Hermite3
{
    Vector3 p0;
    Vector3 m0;
    Vector3 p1;
    Vector3 m1;

    Hermite3() = default;
    Hermite3(const Vector3& p0_, const Vector3& m0_, const Vector3& p1_, const Vector3& m1_)
        : p0(p0_)
        , m0(m0_)
        , p1(p1_)
        , m1(m1_)
    {
    }

    // The point at t: p0 at 0, p1 at 1.
    static Vector3 Evaluate(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t);
    // The derivative at t: m0 at 0, m1 at 1.
    static Vector3 Tangent(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t);
    // Length of the curve between t0 and t1 by Simpson's rule over 10 intervals; never negative.
    float ArcLength(float t0, float t1) const;
    // Length of the curve from its start to t.
    static float ArcLengthTo(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t);
};
