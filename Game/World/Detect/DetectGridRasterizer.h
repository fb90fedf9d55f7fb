// Finds the tiles a placed polygon covers: the outline is placed on the ground (scale, then a turn
// of yaw degrees about the up axis, then the position), and each tile of its bounding box is
// covered when its centre lies inside (grass, ground materials) or all four of its corners do
// (blockers). The box is clipped to the grid first, so a polygon from a damaged file costs no more
// than the grid.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Polygon2.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>

class WorldPolygonInstance;

class DetectGridRasterizer
{
public:
    enum class TileTest
    {
        Centre,
        AllCorners,
    };

    // Calls paint(tile) for each covered tile inside a grid of gridSize, row by row. A null instance
    // is reported and covers nothing.
    template <typename Paint>
    void RasterizeInstance(const WorldPolygonInstance* instance, TileTest test, const Size& gridSize, Paint&& paint)
    {
        if (!ASSERT_AS(instance != NULL, "polygonInstance != NULL"))
            return;
        PlaceOnGround(*instance, placedPoints);
        RasterizePoints(placedPoints.Begin(), placedPoints.Count(), test, gridSize, paint);
    }

    // The same for points already on the ground.
    template <typename Paint>
    void RasterizePoints(const Vector2* points, int32_t count, TileTest test, const Size& gridSize, Paint&& paint)
    {
        Point first;
        Point last;
        if (!FindTileRange(points, count, gridSize, first, last))
            return;
        for (int32_t z = first.y; z <= last.y; ++z)
        {
            for (int32_t x = first.x; x <= last.x; ++x)
            {
                if (IsCovered(points, count, test, x, z))
                    paint(Point(x, z));
            }
        }
    }

    // The instance's outline placed on the ground.
    static void PlaceOnGround(const WorldPolygonInstance& instance, DynamicVector<Vector2>& out);

    // The outlines refused (and reported) since the count was last reset: a coordinate not a number.
    int32_t RefusedCount() const { return refusedCount; }
    void ResetRefusedCount() { refusedCount = 0; }

private:
    // The tiles of the points' bounding box, truncated toward zero and clipped to the grid; false
    // when none is left (or a coordinate is not a number, which is counted refused).
    bool FindTileRange(const Vector2* points, int32_t count, const Size& gridSize, Point& first, Point& last);
    static bool IsCovered(const Vector2* points, int32_t count, TileTest test, int32_t x, int32_t z);

    DynamicVector<Vector2> placedPoints;
    int32_t refusedCount = 0;
};
