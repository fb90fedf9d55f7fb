/*
 * Tests circles on the ground plane against lines, segments and cones, and builds circles and
 * tangent points. IntersectLine is the core: it yields parameters t of origin + delta * t, which
 * the segment test reads unclamped and the cone test clamped to its edges.
 */
#include "Core/Math/Circle2.h"

#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"

namespace
{
// The midpoint of a and b and the direction of their perpendicular bisector.
LineSegment2 Bisector(const Vector2& a, const Vector2& b)
{
    Vector2 n = b - a;
    n.Normalize();
    return LineSegment2(a + (b - a) * 0.5f, Vector2(n.y, -n.x));
}

// The unit direction turned about the up axis by angle, as the ray from apex out to range.
LineSegment2 ConeEdge(const Vector2& apex, const Vector2& direction, float angle, float range)
{
    Matrix33 rotation;
    rotation.SetRotationY(angle);
    Vector3 turned;
    // The plane's second coordinate travels as z, because the rotation is about y, and is read
    // back from z below.
    Matrix33::Transform(&turned, Vector3(direction.x, 0.0f, direction.y), rotation);
    turned.Normalize();
    return LineSegment2(apex, Vector2(turned.x, turned.z) * range);
}
}

Circle2 Circle2::FromThreePoints(const Vector2& a, const Vector2& b, const Vector2& c)
{
    // Points on a bisector are equally far from its two points, so the crossing of both bisectors
    // is equally far from all three. For (0, 0), (2, 0) and (0, 2) they start at (1, 0) and (0, 1)
    // and cross at (1, 1), which is t = -1 on the first: the crossing may lie behind a bisector's
    // origin.
    const LineSegment2 first = Bisector(a, b);
    const LineSegment2 second = Bisector(a, c);
    const SegmentIntersection intersection = first.CrossingParameters(second, false);
    if (!ASSERT(intersection.tValues.Count() > 0))
        return Circle2();
    Circle2 circle;
    circle.centre = first.origin + first.delta * intersection.tValues[0];
    circle.radius = (a - circle.centre).Length();
    return circle;
}

float Circle2::Gap(const Circle2& other) const
{
    const float distance = (centre - other.centre).Length();
    return static_cast<float>(static_cast<double>(distance) - radius - other.radius);
}

FixedVector<float, 2> Circle2::IntersectLine(const LineSegment2& segment, bool clamp) const
{
    FixedVector<float, 2> tValues;
    const Vector2 m = segment.origin - centre;
    const double g = Vector2::Dot(segment.delta, segment.delta);
    const double o = Vector2::Dot(segment.delta, m);
    const double r = radius;
    const float discriminant = static_cast<float>(o * o - (Vector2::Dot(m, m) - r * r) * g);
    if (discriminant < 0.0f)
        return tValues;
    if (discriminant == 0.0f)
    {
        tValues.PushBack(static_cast<float>(-o / g));
        return tValues;
    }
    const double s = Sqrt(discriminant);
    const float t1 = static_cast<float>((-o - s) / g);
    const float t2 = static_cast<float>((s - o) / g);
    // With clamp a single value need not mean a touching line. A segment from the centre of a unit
    // circle with delta (2, 0) has t = -0.5 and 0.5, and only 0.5 is kept.
    if (!clamp || IsWithinInclusive(0.0f, 1.0f, t1))
        tValues.PushBack(t1);
    if (!clamp || IsWithinInclusive(0.0f, 1.0f, t2))
        tValues.PushBack(t2);
    return tValues;
}

bool Circle2::IntersectsSegment(const LineSegment2& segment) const
{
    // Unclamped, because a segment wholly inside has both crossings outside [0, 1] and would
    // otherwise look like a miss. From the centre of a circle of radius 5 with delta (1, 0) they
    // are -5 and 5.
    const FixedVector<float, 2> tValues = IntersectLine(segment, false);
    for (const float t : tValues)
    {
        if (IsWithinInclusive(0.0f, 1.0f, t))
            return true;
    }
    // Crossings on both sides of the segment: the segment lies inside.
    if (tValues.Count() != 2)
        return false;
    return (tValues[0] < 0.0f && tValues[1] > 0.0f) || (tValues[0] > 0.0f && tValues[1] < 0.0f);
}

bool Circle2::IntersectsCone(const Vector2& apex, const Vector2& direction, float halfAngle, float range) const
{
    const Vector2 v = centre - apex;
    const float length = v.Length();
    if (length - radius > range)
        return false;
    // The range test has passed, so a centre within the angle is enough. A centre on the apex has
    // no direction and would divide by zero; it goes on to the edge tests.
    if (length > 0.0f && Vector2::AngleBetween(Vector2(v.x / length, v.y / length), direction) <= halfAngle)
        return true;
    // The centre is outside the angle here, but the circle can still reach over one of the two
    // edges.
    if (IntersectLine(ConeEdge(apex, direction, halfAngle, range), true).Count() > 0)
        return true;
    if (IntersectLine(ConeEdge(apex, direction, -halfAngle, range), true).Count() > 0)
        return true;
    return false;
}

FixedVector<Vector2, 2> Circle2::TangentPoints(const Vector2& p) const
{
    FixedVector<Vector2, 2> points;
    const float q = (centre - p).LengthSquared();
    const float radiusSquared = Pow(radius, 2.0f);
    if (radiusSquared > q)
        return points;
    // The radius meets the tangent at a right angle, so this is the length of the tangent from p.
    const float l = Sqrt(q - radiusSquared);
    if (l == 0.0f)
    {
        points.PushBack(p);
        return points;
    }

    // The tangent points are where the circle meets the circle about p through them.
    const Vector2 offset = p - centre;
    const float d = offset.Length();
    const Vector2 u(offset.x / d, offset.y / d);
    // k is the distance from the centre towards p at which the line joining the tangent points
    // crosses, and h is half the distance between those points. Radius 3 and p at distance 5 give
    // l = 4, k = (9 - 16 + 25) / 10 = 1.8 and h = 2.4.
    const float k = static_cast<float>((static_cast<double>(radiusSquared) - Pow(l, 2.0f) + Pow(d, 2.0f)) / (2.0 * d));
    const float h = Sqrt(static_cast<float>(static_cast<double>(radiusSquared) - Pow(k, 2.0f)));
    const Vector2 mid = centre + u * k;
    const double hd = h;
    points.PushBack(Vector2(static_cast<float>(mid.x + hd * u.y), static_cast<float>(mid.y - hd * u.x)));
    points.PushBack(Vector2(static_cast<float>(mid.x - hd * u.y), static_cast<float>(mid.y + hd * u.x)));
    return points;
}
