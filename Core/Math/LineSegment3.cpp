/*
 * Finds the nearest point and distance from a point to a segment in space, and moves a segment
 * through a matrix. Distance relies on the clamped ClosestT, so points beyond an end are measured
 * to that end.
 */
#include "Core/Math/LineSegment3.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"

LineSegment3 LineSegment3::FromPoints(const Vector3& end, const Vector3& start)
{
    return LineSegment3(start, end - start);
}

float LineSegment3::ClosestT(const Vector3& p, bool clamp) const
{
    const float lengthSquared = Vector3::Dot(delta, delta);
    float t = 0.0f;
    if (lengthSquared > 0.0f)
        t = static_cast<float>(static_cast<double>(Vector3::Dot(delta, p - origin)) / lengthSquared);
    if (clamp)
        t = Clamp(t, 0.0f, 1.0f);
    return t;
}

float LineSegment3::Distance(const Vector3& p, Vector3& dir) const
{
    const float t = ClosestT(p, true);
    const Vector3 q = origin + delta * t;
    dir = p - q;
    const float distance = Sqrt(Vector3::Dot(dir, dir));
    if (distance > 0.0f)
        dir = Vector3::Divide(dir, distance);
    else
        dir = Vector3();
    return distance;
}

void LineSegment3::Transform(const Matrix44& m)
{
    const Vector3 start = origin;
    const Vector3 end = origin + delta;
    Vector3 newStart;
    Vector3 newEnd;
    Matrix44::TransformPoint(&newStart, m, start);
    Matrix44::TransformPoint(&newEnd, m, end);
    origin = newStart;
    // Taken from the two moved ends, so a translation in m cancels out; sending delta itself
    // through TransformPoint would add the translation to it.
    delta = newEnd - newStart;
}
