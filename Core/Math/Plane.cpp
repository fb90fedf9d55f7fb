/*
 * Builds planes from points, measures and mirrors points against them, meets them with rays and
 * carries them through transforms. FromPoints gives the unit normal that ReflectPoint relies on,
 * while Transform can leave a normal of another length.
 */
#include "Core/Math/Plane.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"

namespace
{
// A ray this close to parallel meets the plane nowhere.
constexpr float kPlaneParallelTolerance = 0.00001f;
}

Plane Plane::FromPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    Vector3 n = Vector3::Cross(p1 - p2, p0 - p2);
    n.Normalize();
    // p2 has to satisfy the plane equation, so d is minus the dot product of the normal with it.
    return Plane(n.x, n.y, n.z, -Vector3::Dot(n, p2));
}

float Plane::SignedDistance(const Vector3& p) const
{
    const double ad = a, bd = b, cd = c;
    const double numerator = ad * p.x + bd * p.y + cd * p.z + d;
    const float normalLength = Sqrt(static_cast<float>(ad * ad + bd * bd + cd * cd));
    return static_cast<float>(numerator / normalLength);
}

FixedVector<float, 1> Plane::IntersectRay(const LineSegment3& ray) const
{
    FixedVector<float, 1> tValues;
    const Vector3 n(a, b, c);
    const float k = -Vector3::Dot(n, ray.delta);
    if (IsEqual(k, 0.0f, kPlaneParallelTolerance))
        return tValues;
    // With origin (0, 0, 4), delta (0, 0, -2) and the plane z = 0, k is 2 and the numerator 4, so
    // t = 2.
    const double numerator = static_cast<double>(Vector3::Dot(n, ray.origin)) + d;
    tValues.PushBack(static_cast<float>(numerator / k));
    return tValues;
}

Vector3 Plane::ReflectPoint(const Vector3& p) const
{
    const double twice = 2.0 * SignedDistance(p);
    return Vector3(static_cast<float>(p.x - twice * a), static_cast<float>(p.y - twice * b),
                   static_cast<float>(p.z - twice * c));
}

void Plane::Transform(const Matrix44& m)
{
    // Planes transform by the inverse transpose, so that a scaled normal stays normal.
    Matrix44 inverseTranspose = m;
    inverseTranspose.Invert();
    inverseTranspose.Transpose();
    // A uniform scale by 2 turns (0, 0, 1, -3) into (0, 0, 0.5, -3), the plane z = 6 with a normal
    // of length 0.5.
    const Vector4 result = Matrix44::TransformVector4(Vector4(a, b, c, d), inverseTranspose);
    a = result.x;
    b = result.y;
    c = result.z;
    d = result.w;
}
