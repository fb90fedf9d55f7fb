// The ground of a map as its renderer reads it: the tile and height-grid sizes, the height, normal
// and tangent at each grid vertex, the middle, and the bounds of a block of tiles. The game's
// terrain surface implements it; the platform's renderer sees only this.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"

class Box;
class Circle;

class TerrainRenderSurface
{
public:
    virtual const Size& GetTileCounts() const = 0;
    virtual const Size& GetHeightGridSize() const = 0;
    // The height at a tile corner; a corner outside the grid is reported and gives 0.
    virtual float GetGridHeight(const Point& heightCoord) const = 0;
    // The unit normal and the unit tangent at a grid vertex for the vertex buffers; (0, 0, 0) for a
    // vertex outside the grid, reported.
    virtual Vector3 GetGridNormal(const Point& coord) const = 0;
    virtual Vector3 GetGridTangent(const Point& coord) const = 0;
    // The middle of the surface on the ground.
    virtual Vector3 GetCenter() const = 0;
    // The bounds of the vertices of the tile block at origin of size tiles (both ends included); both
    // are overwritten.
    virtual void ComputeBounds(const Point& origin, const Size& size, Circle& sphere, Box& box) const = 0;

protected:
    ~TerrainRenderSurface() = default;
};
