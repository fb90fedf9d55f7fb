// Walks a ray over the cells of a tile grid in the order the ray crosses them, from the cell under
// its origin (clamped to the grid), so a ray cast tests one cell's triangles at a time. The terrain
// and the prop surfaces walk their grids alike.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"

struct Ray;
struct Triangle3;

class TerrainRayWalk
{
public:
    // Starts at the cell under the ray's origin. False, and nothing to walk, when the grid is empty,
    // the origin or direction is not finite, the origin lies a million units or more away, or the
    // direction is too short to tell a way.
    bool Start(const Ray& ray, const Size& gridSize);
    // Moves to the next cell the ray enters: across the nearer cell boundary, in z on a tie. False
    // when the ray runs along neither axis or leaves the grid.
    bool Step();

    const Point& GetCell() const { return cell; }
    const Vector3& GetOrigin() const { return origin; }
    // Of unit length.
    const Vector3& GetDirection() const { return direction; }

    // Where the walked ray meets the triangle, on either face: the distance from the origin, which
    // is finite and not negative. False when it misses, runs parallel or meets it behind the origin.
    bool HitTriangle(const Triangle3& triangle, float& distance) const;

private:
    // The ray parameter at which the ray reaches the next boundary of the cell along one axis, or
    // the largest float when it runs parallel to that axis.
    static float ParameterToBoundary(int32_t cellCoordinate, float originCoordinate, float directionCoordinate);

    Size size;
    Point cell;
    Vector3 origin;
    Vector3 direction;
};
