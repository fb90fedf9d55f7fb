#include "Core/Math/Triangle3.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"

namespace
{
// A ray this close to the triangle's plane is taken as parallel.
constexpr float kTriangleParallelTolerance = 0.00001f;
// Slack of the second barycentric test, so that rays along a shared edge hit one
// of the two triangles.
constexpr float kEdgeSlack = 1.001f;
}

FixedVector<float, 1> Triangle3::IntersectRay(const LineSegment3& ray) const
{
    FixedVector<float, 1> tValues;
    const Vector3 e1 = v1 - v0;
    const Vector3 e2 = v2 - v0;
    const Vector3 pv = Vector3::Cross(ray.delta, e2);
    const float det = Vector3::Dot(e1, pv);
    if (IsEqual(det, 0.0f, kTriangleParallelTolerance))
        return tValues;
    const float inverse = static_cast<float>(1.0 / det);
    const Vector3 tv = ray.origin - v0;
    const float u = static_cast<float>(static_cast<double>(Vector3::Dot(tv, pv)) * inverse);
    if (u < 0.0f || u > 1.0f)
        return tValues;
    const Vector3 qv = Vector3::Cross(tv, e1);
    const float v = static_cast<float>(static_cast<double>(Vector3::Dot(ray.delta, qv)) * inverse);
    if (v < 0.0f || u + v > kEdgeSlack)
        return tValues;
    tValues.PushBack(static_cast<float>(static_cast<double>(Vector3::Dot(e2, qv)) * inverse));
    return tValues;
}

Vector3 Triangle3::Normal() const
{
    Vector3 normal = Vector3::Cross(v1 - v0, v2 - v0);
    return normal.Normalize();
}
