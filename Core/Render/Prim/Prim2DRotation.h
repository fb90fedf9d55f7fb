// A turn of screen points about a centre by an angle in radians, (x, y) to (x cos a - y sin a,
// x sin a + y cos a) about it (clockwise on screen for a positive angle, y growing downward), each
// result rounded to the nearest pixel.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Vector2.h"

class Prim2DRotation
{
public:
    Prim2DRotation(float angle, const Vector2& centre);
    Point Turn(const Point& point) const;

private:
    float cosine;
    float sine;
    Vector2 centre;
};
