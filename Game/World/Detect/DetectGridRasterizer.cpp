/*
 * Turns an outline given in an instance's own space into the grid tiles it covers. The header's
 * templates call PlaceOnGround first, then FindTileRange once per outline, and ask IsCovered about
 * each tile of the range it returns. FindTileRange alone adds to the refusal count; the other two
 * are static and depend on their arguments only.
 */
#include "Game/World/Detect/DetectGridRasterizer.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Game/World/WorldPolygonInstance.h"

namespace
{
constexpr double kDetectDegreesToRadians = 0.017453293;

// Truncated toward zero and clamped to low .. high; the value is a number.
int32_t TruncateClamped(float value, int32_t low, int32_t high)
{
    // The limits are compared as floats before the cast, because converting a float that does not
    // fit int32_t is undefined in C++.
    if (value <= static_cast<float>(low))
        return low;
    if (value >= static_cast<float>(high))
        return high;
    return static_cast<int32_t>(value);
}
} // namespace

void DetectGridRasterizer::PlaceOnGround(const WorldPolygonInstance& instance, DynamicVector<Vector2>& out)
{
    Matrix33 rotation;
    rotation.SetRotationY(static_cast<float>(instance.yaw * kDetectDegreesToRadians));
    out.Clear();
    for (const Vector2& vertex : instance.polygon.vertices)
    {
        // Scale comes before the turn and the position after it, so an instance turns about its
        // own origin. The outline's y becomes the ground's z.
        const Vector3 local(vertex.x * instance.scale, 0.0f, vertex.y * instance.scale);
        Vector3 turned;
        Matrix33::Transform(&turned, local, rotation);
        out.PushBack(Vector2(turned.x + instance.position.x, turned.z + instance.position.y));
    }
}

bool DetectGridRasterizer::FindTileRange(const Vector2* points, int32_t count, const Size& gridSize, Point& first,
                                         Point& last)
{
    if (count <= 0 || gridSize.width <= 0 || gridSize.height <= 0)
        return false;
    float minX = points[0].x;
    float maxX = points[0].x;
    float minZ = points[0].y;
    float maxZ = points[0].y;
    for (int32_t i = 1; i < count; ++i)
    {
        minX = points[i].x < minX ? points[i].x : minX;
        maxX = points[i].x > maxX ? points[i].x : maxX;
        minZ = points[i].y < minZ ? points[i].y : minZ;
        maxZ = points[i].y > maxZ ? points[i].y : maxZ;
    }
    // Also false for a coordinate that is not a number.
    if (!ASSERT_AS(minX <= maxX, "size.width > 0") || !ASSERT_AS(minZ <= maxZ, "size.height > 0"))
    {
        ++refusedCount;
        return false;
    }
    // Tiles span 0 up to, but not including, the grid size: a box ending exactly at 0 still
    // touches the first column, one starting at the width touches none.
    if (maxX < 0.0f || maxZ < 0.0f || minX >= static_cast<float>(gridSize.width) ||
        minZ >= static_cast<float>(gridSize.height))
        return false;
    // On a grid 10 tiles wide, a box from -2.5 to 3.7 gives columns 0 to 3, and one from 8.2 to 14
    // gives 8 to 9.
    first = Point(TruncateClamped(minX, 0, gridSize.width - 1), TruncateClamped(minZ, 0, gridSize.height - 1));
    last = Point(TruncateClamped(maxX, 0, gridSize.width - 1), TruncateClamped(maxZ, 0, gridSize.height - 1));
    return true;
}

bool DetectGridRasterizer::IsCovered(const Vector2* points, int32_t count, TileTest test, int32_t x, int32_t z)
{
    const float left = static_cast<float>(x);
    const float bottom = static_cast<float>(z);
    // Tile (3, 2) is judged by the point (3.5, 2.5) alone.
    if (test == TileTest::Centre)
        return Polygon2::Contains(points, count, Vector2(left + 0.5f, bottom + 0.5f));
    const float right = left + 1.0f;
    const float top = bottom + 1.0f;
    return Polygon2::Contains(points, count, Vector2(left, bottom)) &&
           Polygon2::Contains(points, count, Vector2(right, bottom)) &&
           Polygon2::Contains(points, count, Vector2(right, top)) &&
           Polygon2::Contains(points, count, Vector2(left, top));
}
