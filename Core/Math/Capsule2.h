// A segment on the ground plane swept by a radius: the path of a moving body.
#pragma once

#include "Core/Math/LineSegment2.h"

struct Capsule2
{
    LineSegment2 segment;
    float radius = 0.0f;

    Capsule2() = default;
    Capsule2(const LineSegment2& segment_, float radius_)
        : segment(segment_)
        , radius(radius_)
    {
    }

    // True when the segment touches the capsule.
    bool IntersectsSegment(const LineSegment2& other) const;
};
