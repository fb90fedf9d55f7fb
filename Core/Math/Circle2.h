// A circle on the ground plane: detection and attack ranges, cones of
// abilities and the tangents that paths take around obstacles.
#pragma once

#include "Core/Math/Vector2.h"
#include "Core/Type/FixedVector.h"

struct LineSegment2;

class Circle2
{
public:
    Circle2() = default;
    Circle2(const Vector2& centre_, float radius_)
        : centre(centre_)
        , radius(radius_)
    {
    }
    Circle2(const Circle2& rhs) = default;
    Circle2& operator=(const Circle2& rhs) = default;
    virtual ~Circle2() = default;

    // The circle through three points; colinear points assert and give the zero circle.
    static Circle2 FromThreePoints(const Vector2& a, const Vector2& b, const Vector2& c);

    // Distance between the centres minus both radii.
    float Gap(const Circle2& other) const;
    // The parameters along segment where its line crosses the circle, nearest
    // first; with clamp only those in [0, 1]. A touching line gives one value.
    FixedVector<float, 2> IntersectLine(const LineSegment2& segment, bool clamp) const;
    // True when the segment crosses the circle or lies inside it.
    bool IntersectsSegment(const LineSegment2& segment) const;
    // True when the circle reaches into the cone of halfAngle radians about the
    // unit direction from apex, out to range.
    bool IntersectsCone(const Vector2& apex, const Vector2& direction, float halfAngle, float range) const;
    // The points where lines from p touch the circle; none from inside, p itself
    // from the circle's edge.
    FixedVector<Vector2, 2> TangentPoints(const Vector2& p) const;

    Vector2 centre;
    float radius = 0.0f;
};
