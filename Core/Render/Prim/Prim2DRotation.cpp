/*
 * Works out the angle's cosine and sine once, then moves each point into the centre's frame, turns
 * it there and moves it back before rounding.
 */
#include "Core/Render/Prim/Prim2DRotation.h"

#include "Core/Math/MathLib.h"

Prim2DRotation::Prim2DRotation(float angle, const Vector2& centre)
    : cosine(float(CMath::Cos(angle)))
    , sine(float(CMath::Sin(angle)))
    , centre(centre)
{
}

Point Prim2DRotation::Turn(const Point& point) const
{
    const float x = float(point.x) - centre.x;
    const float y = float(point.y) - centre.y;
    return Point(int32_t(Round(x * cosine - y * sine + centre.x)), int32_t(Round(x * sine + y * cosine + centre.y)));
}
