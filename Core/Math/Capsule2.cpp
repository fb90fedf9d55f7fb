#include "Core/Math/Capsule2.h"

#include "Core/Math/Circle2.h"

bool Capsule2::IntersectsSegment(const LineSegment2& other) const
{
    // A cheap first test against the circle about the capsule's middle that
    // holds the whole capsule, both end caps included.
    const float length = segment.delta.Length();
    const float boundRadius = static_cast<float>(static_cast<double>(length) * 0.5 + radius);
    Vector2 n = segment.delta;
    n.Normalize();
    const Circle2 bound(segment.origin + n * (length * 0.5f), boundRadius);
    if (!bound.IntersectsSegment(other))
        return false;

    // Where the lines cross within both segments, that point is at distance 0.
    Vector2 dir;
    const float t = segment.ClosestCrossing(other);
    const Vector2 q = segment.origin + segment.delta * t;
    if (other.Distance(q, dir) - radius <= 0.0f)
        return true;

    // Otherwise the segments do not cross, and their nearest approach lies at an
    // end of one of them.
    const Vector2 end = segment.origin + segment.delta;
    const Vector2 otherEnd = other.origin + other.delta;
    return other.Distance(segment.origin, dir) <= radius || other.Distance(end, dir) <= radius ||
           segment.Distance(other.origin, dir) <= radius || segment.Distance(otherEnd, dir) <= radius;
}
