// The nearest place where a ray met the ground: the distance along the ray and the tile (or prop
// surface cell) where it was found. Holds at most one hit; without one the distance is the largest
// float and the coordinate (-1, -1), so a caller comparing distances needs no special case.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>
#include <limits>

class TerrainRayHit
{
public:
    static constexpr float kNoDistance = std::numeric_limits<float>::max();

    int32_t Count() const { return hits.Count(); }
    bool HasHit() const { return hits.Count() > 0; }
    // kNoDistance without a hit.
    float GetDistance() const { return HasHit() ? hits[0].distance : kNoDistance; }
    // (-1, -1) without a hit.
    Point GetCoordinate() const { return HasHit() ? hits[0].coordinate : Point(-1, -1); }

    // Replaces any hit held.
    void Set(float distance, const Point& coordinate)
    {
        hits.Clear();
        hits.PushBack(Hit{distance, coordinate});
    }

private:
    struct Hit
    {
        float distance = kNoDistance;
        Point coordinate = Point(-1, -1);
    };

    FixedVector<Hit, 1> hits;
};
