// A segment on the ground plane (x and z of the world as x and y): the points
// origin + delta * t for t in [0, 1].
#pragma once

#include "Core/Math/SegmentIntersection.h"
#include "Core/Math/Vector2.h"

struct LineSegment2
{
    Vector2 origin;
    Vector2 delta;

    LineSegment2() = default;
    LineSegment2(const Vector2& origin_, const Vector2& delta_)
        : origin(origin_)
        , delta(delta_)
    {
    }

    // The planar cross product a.x * b.y - a.y * b.x.
    static float Cross(const Vector2& a, const Vector2& b);

    // The parameter of the point nearest to p, clamped to [0, 1] when asked; 0
    // for a segment without length.
    float ClosestT(const Vector2& p, bool clamp) const;
    // Distance from p to the segment; dir is the unit direction from the nearest
    // point to p, or (0, 0) when p lies on the segment.
    float Distance(const Vector2& p, Vector2& dir) const;
    // The parameter along this segment where other crosses it. Unclamped, the
    // lines are crossed; with clampBoth the crossing must lie on both segments.
    // Segments on one line (within 0.001) give the colinear flag and one value
    // from the distance between their starts (or from other's end to this
    // start) when it is within this segment's length.
    SegmentIntersection CrossingParameters(const LineSegment2& other, bool clampBoth) const;
    // The first crossing parameter of the lines clamped to [0, 1], or 0 when none.
    float ClosestCrossing(const LineSegment2& other) const;
};
