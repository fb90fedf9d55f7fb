// A plane a*x + b*y + c*z + d = 0: the normal (a, b, c) and the offset d.
#pragma once

#include "Core/Type/FixedVector.h"

struct LineSegment3;
struct Matrix44;
struct Vector3;

struct Plane
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    Plane() = default;
    Plane(float a_, float b_, float c_, float d_)
        : a(a_)
        , b(b_)
        , c(c_)
        , d(d_)
    {
    }

    // The plane through three points, its unit normal (p1 - p2) x (p0 - p2).
    static Plane FromPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2);

    // Positive on the side the normal points to; in units of the normal's length.
    float SignedDistance(const Vector3& p) const;
    // The ray parameter where the ray meets the plane (not limited to [0, 1]);
    // none when the ray runs parallel to it.
    FixedVector<float, 1> IntersectRay(const LineSegment3& ray) const;
    // p mirrored at the plane.
    Vector3 ReflectPoint(const Vector3& p) const;
    // The plane carried through the transform m.
    void Transform(const Matrix44& m);
};
