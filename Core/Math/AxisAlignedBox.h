// The bounds of a set of points, grown one point at a time.
#pragma once

#include "Core/Math/Vector3.h"

class Circle;

struct AxisAlignedBox
{
    // False until the first point is added.
    bool isSet = false;
    Vector3 min;
    Vector3 max;

    // The first point sets both corners; later points widen them.
    void Add(const Vector3& p);
    // The sphere about the box's centre through its corners.
    Circle BoundingCircle() const;
};
