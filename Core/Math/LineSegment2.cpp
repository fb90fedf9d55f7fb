/*
 * Finds nearest points, distances and crossings of planar segments through their parameter t.
 * Distance builds on the clamped ClosestT. CrossingParameters separates segments on one line,
 * parallel ones and true crossings, and ClosestCrossing reduces its answer to a single number.
 */
#include "Core/Math/LineSegment2.h"

#include "Core/Math/MathLib.h"

namespace
{
// Both cross products this close to zero put the segments on one line.
constexpr float kColinearTolerance = 0.001f;

// A distance along a segment as its parameter. A segment without length is met
// only at its start (0/0 would hand on a NaN).
float ParameterOfDistance(float distance, float length)
{
    return length > 0.0f ? distance / length : 0.0f;
}
}

float LineSegment2::Cross(const Vector2& a, const Vector2& b)
{
    // The products are formed in double, where a product of two floats is exact, so less is lost
    // when they nearly cancel.
    return static_cast<float>(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
}

float LineSegment2::ClosestT(const Vector2& p, bool clamp) const
{
    const float lengthSquared = Vector2::Dot(delta, delta);
    float t = 0.0f;
    if (lengthSquared > 0.0f)
        t = static_cast<float>(static_cast<double>(Vector2::Dot(delta, p - origin)) / lengthSquared);
    if (clamp)
        t = Clamp(t, 0.0f, 1.0f);
    return t;
}

float LineSegment2::Distance(const Vector2& p, Vector2& dir) const
{
    const float t = ClosestT(p, true);
    const Vector2 q = origin + delta * t;
    dir = p - q;
    const float distance = Sqrt(Vector2::Dot(dir, dir));
    // A point on the segment has no direction, and dividing by its zero distance would give NaN.
    if (distance > 0.0f)
        dir = Vector2(dir.x / distance, dir.y / distance);
    else
        dir = Vector2();
    return distance;
}

SegmentIntersection LineSegment2::CrossingParameters(const LineSegment2& other, bool clampBoth) const
{
    // This segment is B, other is A; D runs from A's start to B's.
    SegmentIntersection intersection;
    const Vector2 between = origin - other.origin;
    // Setting the two points equal and crossing with A's delta removes A's parameter, leaving s =
    // numerator / denominator. For B from (0, 0) with delta (4, 0) and A from (1, -1) with delta
    // (0, 2), that is 2 / 8 = 0.25, the point (1, 0).
    const float numerator = Cross(other.delta, between);
    const float denominator = Cross(delta, other.delta);

    if (IsEqual(numerator, 0.0f, kColinearTolerance) && IsEqual(denominator, 0.0f, kColinearTolerance))
    {
        const float length = delta.Length();
        const float startDistance = between.Length();
        if (startDistance <= length)
        {
            intersection.tValues.PushBack(ParameterOfDistance(startDistance, length));
            intersection.isColinear = true;
            return intersection;
        }
        const float endDistance = (origin - (other.origin + other.delta)).Length();
        if (endDistance <= length)
        {
            intersection.tValues.PushBack(ParameterOfDistance(endDistance, length));
            intersection.isColinear = true;
        }
        return intersection;
    }

    // Parallel lines that lie apart never cross, and the divisions below need a denominator other
    // than zero.
    if (denominator == 0.0f)
        return intersection;
    const float s = static_cast<float>(static_cast<double>(numerator) / denominator);
    if (!clampBoth)
    {
        intersection.tValues.PushBack(s);
        return intersection;
    }
    // The parameter along the other segment, 4 / 8 = 0.5 in the example above; it only decides
    // whether the crossing counts and is not returned.
    const float t = static_cast<float>(static_cast<double>(Cross(delta, between)) / denominator);
    if (s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f)
        intersection.tValues.PushBack(s);
    return intersection;
}

float LineSegment2::ClosestCrossing(const LineSegment2& other) const
{
    const SegmentIntersection intersection = CrossingParameters(other, false);
    // This 0 looks the same as a crossing at the start; callers that must tell them apart need
    // CrossingParameters.
    if (intersection.tValues.Count() == 0)
        return 0.0f;
    return Clamp(intersection.tValues[0], 0.0f, 1.0f);
}
