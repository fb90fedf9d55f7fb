#include "Game/Terrain/TerrainRayWalk.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Ray.h"
#include "Core/Math/Triangle3.h"

#include <cmath>
#include <limits>

namespace
{
constexpr float kNoParameter = std::numeric_limits<float>::max();
// Shorter directions normalise to an arbitrary axis: such a ray has no way to go.
constexpr float kShortestDirection = 0.00001f;
// Single precision cannot place a farther origin against tiles of side 1: its intersections would
// be rounding noise. No camera or unit stands so far off a map.
constexpr float kFarthestOrigin = 1.0e6f;

// floor(coordinate) within [0, count - 1], clamped as a float first so that a far-off origin never
// reaches an integer it does not fit.
int32_t ClampedCell(float coordinate, int32_t count)
{
    const float cell = Clamp(Floor(coordinate), 0.0f, static_cast<float>(count - 1));
    return static_cast<int32_t>(cell);
}
}

bool TerrainRayWalk::Start(const Ray& ray, const Size& gridSize)
{
    size = gridSize;
    if (size.width <= 0 || size.height <= 0 || !ray.origin.IsFinite() || !ray.direction.IsFinite())
        return false;
    if (!(ray.direction.Length() >= kShortestDirection))
        return false;
    if (!(Abs(ray.origin.x) <= kFarthestOrigin && Abs(ray.origin.y) <= kFarthestOrigin &&
          Abs(ray.origin.z) <= kFarthestOrigin))
        return false;
    origin = ray.origin;
    direction = ray.direction;
    direction.Normalize();
    cell = Point(ClampedCell(origin.x, size.width), ClampedCell(origin.z, size.height));
    return true;
}

float TerrainRayWalk::ParameterToBoundary(int32_t cellCoordinate, float originCoordinate, float directionCoordinate)
{
    if (directionCoordinate < 0.0f)
        return (static_cast<float>(cellCoordinate) - originCoordinate) / directionCoordinate;
    if (directionCoordinate > 0.0f)
        return (static_cast<float>(cellCoordinate + 1) - originCoordinate) / directionCoordinate;
    return kNoParameter;
}

bool TerrainRayWalk::Step()
{
    const float tx = ParameterToBoundary(cell.x, origin.x, direction.x);
    const float tz = ParameterToBoundary(cell.y, origin.z, direction.z);
    if (tx == kNoParameter && tz == kNoParameter)
        return false;
    // A parameter that overflowed to infinity must not send the step along an axis the ray does
    // not move on.
    bool isStepInX = tx < tz;
    if (isStepInX && direction.x == 0.0f)
        isStepInX = false;
    if (!isStepInX && direction.z == 0.0f)
        isStepInX = true;
    if (isStepInX)
    {
        cell.x += direction.x > 0.0f ? 1 : -1;
        return cell.x >= 0 && cell.x < size.width;
    }
    cell.y += direction.z > 0.0f ? 1 : -1;
    return cell.y >= 0 && cell.y < size.height;
}

bool TerrainRayWalk::HitTriangle(const Triangle3& triangle, float& distance) const
{
    const FixedVector<float, 1> hits = triangle.IntersectRay(LineSegment3(origin, direction));
    if (hits.Count() == 0 || !std::isfinite(hits[0]) || hits[0] < 0.0f)
        return false;
    distance = hits[0];
    return true;
}
