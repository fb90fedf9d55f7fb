// A segment in space: the points origin + delta * t for t in [0, 1]. The same
// record serves as a ray, delta then being the direction.
#pragma once

#include "Core/Math/Vector3.h"

struct Matrix44;

struct LineSegment3
{
    Vector3 origin;
    Vector3 delta;

    LineSegment3() = default;
    LineSegment3(const Vector3& origin_, const Vector3& delta_)
        : origin(origin_)
        , delta(delta_)
    {
    }

    // From start to end.
    static LineSegment3 FromPoints(const Vector3& end, const Vector3& start);

    // The parameter of the point nearest to p, clamped to [0, 1] when asked; 0
    // for a segment without length.
    float ClosestT(const Vector3& p, bool clamp) const;
    // Distance from p to the segment; dir is the unit direction from the nearest
    // point to p, or (0, 0, 0) when p lies on the segment.
    float Distance(const Vector3& p, Vector3& dir) const;
    // Both end points carried through m.
    void Transform(const Matrix44& m);
};
