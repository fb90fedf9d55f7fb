/*
 * Loads a map's tile counts and 16-bit corner heights from its package and answers height, normal,
 * bounds, tile range and ray queries on them. LoadProperties sets the counts and must come before
 * LoadHeightGrid, which accepts no others; between the two the grid may be empty or of another
 * size, and corner reads outside it are reported and give 0. A Point's y stands for the world z
 * throughout, and a surface of w x h tiles has one more corner than tiles along each side.
 * GetHeight and RayCast fold each tile along the same diagonal, so they agree on where the ground
 * is.
 */
#include "Game/Terrain/TerrainSurface.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/File/Stream.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Ray.h"
#include "Core/Math/Triangle3.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainRayWalk.h"
#include "Game/World/WorldPackage.h"

#include <algorithm>
#include <cmath>

namespace
{
// 0 passes here, as the counts of a surface without tiles; SetTileCounts turns it down by a test
// of its own.
bool IsTileCountValid(int32_t count)
{
    return count >= 0 && count <= TerrainSurface::kMaxTileCount;
}
}

// Floor, not truncation, so that -0.5 becomes -1 and is refused instead of landing in cell 0. The
// comparisons are negated because a NaN fails each of them and is refused too. In a 4 x 3 grid
// (3.7, 2.0) gives cell (3, 2), while x = 4.0 gives none and leaves cell untouched.
bool TerrainSurface::FindCell(float x, float z, const Size& size, Point& cell)
{
    const float cellX = Floor(x);
    const float cellZ = Floor(z);
    if (!(cellX >= 0.0f && cellX < static_cast<float>(size.width)) ||
        !(cellZ >= 0.0f && cellZ < static_cast<float>(size.height)))
        return false;
    cell = Point(static_cast<int32_t>(cellX), static_cast<int32_t>(cellZ));
    return true;
}

// Counts that fail a check become 0 x 0 but the method runs on, so that the archive is closed on
// that path too; minCameraY keeps the value read. The grid is not resized here: it holds its
// former heights until LoadHeightGrid or SetTileCounts.
void TerrainSurface::LoadProperties(const WorldPackage& worldPackage)
{
    ProfilerScope profilerScope("TerrainSurface::LoadProperties");
    ++changeCount;
    // Measured before the properties are opened: the data system reads one item at a time.
    const int64_t heightBytes = HeightGridBytesInPackage(worldPackage);
    Archive* archive = worldPackage.CreateArchiveToRead(kPropertiesItemName, -1);
    if (archive == nullptr)
        return;
    Size tileCounts;
    archive->ReadSize("tileCounts", tileCounts);
    archive->ReadFloat("minCameraY", minCameraY);
    if (!IsTileCountValid(tileCounts.width) || !IsTileCountValid(tileCounts.height))
    {
        archive->ReportErrorFormat("Terrain tile counts out of range. width = %d , height = %d , max = %d",
                                   tileCounts.width, tileCounts.height, kMaxTileCount);
        archive->MarkFailed();
        tileCounts = Size();
    }
    // The heights the package holds bound the counts: every grid of the map (the navigation's
    // among them) is sized from them, so counts beyond the heights would build grids of nothing.
    if (heightBytes >= 0 && heightBytes < HeightGridBytes(tileCounts))
    {
        archive->ReportErrorFormat("Terrain tile counts exceed the height grid. width = %d , height = %d , "
                                   "height grid bytes = %lld",
                                   tileCounts.width, tileCounts.height, static_cast<long long>(heightBytes));
        archive->MarkFailed();
        tileCounts = Size();
    }
    _tileCounts = tileCounts;
    g_dataSystem->CloseDefinitionArchive(archive);
}

// 64 x 32 tiles need 65 x 33 x 2 = 4290 bytes. The sides are widened before the sum and product,
// which could otherwise overflow 32 bits.
int64_t TerrainSurface::HeightGridBytes(const Size& tileCounts)
{
    return (static_cast<int64_t>(tileCounts.width) + 1) * (static_cast<int64_t>(tileCounts.height) + 1) * 2;
}

// -1 keeps a missing item apart from an empty one: LoadProperties skips its size check for the
// first, while 0 bytes fail it for any counts.
int64_t TerrainSurface::HeightGridBytesInPackage(const WorldPackage& worldPackage)
{
    Stream* stream = worldPackage.FindDataToReadIfPresent(kHeightGridItemName);
    if (stream == nullptr)
        return -1;
    const int64_t size = stream->GetReadBufferSize();
    g_dataSystem->CloseStream(stream);
    return size;
}

bool TerrainSurface::SetTileCounts(const Size& tileCounts)
{
    ++changeCount;
    // Both conditions are evaluated before the branch, so each is reported on its own.
    const bool isOwn = ASSERT(tileCounts == _tileCounts);
    const bool isPositive = ASSERT(tileCounts.width > 0 && tileCounts.height > 0);
    if (!isOwn || !isPositive || !IsTileCountValid(tileCounts.width) || !IsTileCountValid(tileCounts.height))
    {
        // Emptied so that no heights of an earlier ground survive a refusal; _tileCounts stays as
        // it is.
        heightGrid.SetSize(Size());
        return false;
    }
    heightGrid.SetSize(Size(tileCounts.width + 1, tileCounts.height + 1));
    // A grid of the same corner count keeps its block: the heights of an earlier load must go.
    heightGrid.Fill(0);
    return true;
}

// The counts go together with the heights, so position queries find no tile afterwards.
// changeCount moves on instead of returning to 0, which could match a count someone still holds.
void TerrainSurface::Clear()
{
    ++changeCount;
    _tileCounts = Size();
    minCameraY = 0.0f;
    heightGrid.SetSize(Size());
}

// changeCount moves here and again in SetTileCounts, so compare it for difference, not for a step
// of one.
void TerrainSurface::LoadHeightGrid(const Size& tileCounts, const WorldPackage& worldPackage)
{
    ProfilerScope profilerScope("TerrainSurface::LoadHeightGrid");
    ++changeCount;
    if (!SetTileCounts(tileCounts))
        return;
    Stream* stream = worldPackage.FindDataToRead(kHeightGridItemName);
    if (stream == nullptr)
        return;
    const int32_t heightCount = heightGrid.ElementCount();
    const int64_t expectedSize = HeightGridBytes(tileCounts);
    const uint32_t size = stream->GetReadBufferSize();
    // LoadProperties accepts an item larger than needed, but here the size must match exactly:
    // other bytes would belong to a grid of another row length. On a mismatch the zeros from
    // SetTileCounts stay.
    if (size != expectedSize)
    {
        FilePath packageName;
        REPORT_ERROR("Terrain height grid has %u bytes where %lld are needed for %d x %d tiles; every height is "
                     "0.\nPackage: %s",
                     size, static_cast<long long>(expectedSize), tileCounts.width, tileCounts.height,
                     worldPackage.GetDisplayName(packageName));
    }
    else
    {
        const uint8_t* bytes = stream->GetReadBuffer();
        // Joined byte by byte, so the result does not depend on the machine's byte order: the
        // bytes 0x2C, 0x01 give 0x012C = 300, a height of 3 units.
        for (int32_t i = 0; i < heightCount; ++i)
            heightGrid[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    g_dataSystem->CloseStream(stream);
}

// Corners run one further than tiles: with 4 tiles along x, corner 4 is valid and tile 4 is not.
bool TerrainSurface::IsHeightCoordValid(const Point& heightCoord) const
{
    return IsGridCoordValid(heightGrid.GetSize(), heightCoord);
}

bool TerrainSurface::IsTileCoordValid(const Point& tileCoord) const
{
    return IsGridCoordValid(_tileCounts, tileCoord);
}

float TerrainSurface::GetGridHeight(const Point& heightCoord) const
{
    if (!ASSERT(IsHeightCoordValid(heightCoord)))
        return 0.0f;
    // Rows lie one after another along x: in a grid 5 corners wide, corner (2, 3) is element 2 + 3
    // x 5 = 17.
    return StoredHeight(heightGrid[heightCoord.x + heightCoord.y * heightGrid.Width()]);
}

// The product of a 16-bit value and a float fits a double exactly, so the cast back is the only
// rounding.
float TerrainSurface::StoredHeight(uint16_t stored)
{
    return static_cast<float>(static_cast<double>(stored) * static_cast<double>(kHeightStep));
}

float TerrainSurface::GetHeight(float x, float z) const
{
    Point tile;
    if (!FindCell(x, z, _tileCounts, tile))
        return 0.0f;
    float h00 = 0.0f;
    float h10 = 0.0f;
    float h01 = 0.0f;
    float h11 = 0.0f;
    // The ground under every moving unit asks for its tile's corners several times a tick: a tile
    // whose corners all lie in the grid reads them straight, and only a grid smaller than its tile
    // counts goes through the checked reads, which report it.
    const int32_t width = heightGrid.Width();
    if (tile.x + 1 < width && tile.y + 1 < heightGrid.Height())
    {
        // From the tile's corner at (x, z), one element on is x + 1 and one width on is z + 1.
        const uint16_t* corner = heightGrid.Cells() + tile.x + tile.y * width;
        h00 = StoredHeight(corner[0]);
        h10 = StoredHeight(corner[1]);
        h01 = StoredHeight(corner[width]);
        h11 = StoredHeight(corner[width + 1]);
    }
    else
    {
        h00 = GetGridHeight(Point(tile.x, tile.y));
        h10 = GetGridHeight(Point(tile.x + 1, tile.y));
        h01 = GetGridHeight(Point(tile.x, tile.y + 1));
        h11 = GetGridHeight(Point(tile.x + 1, tile.y + 1));
    }
    const float u = x - static_cast<float>(tile.x);
    const float v = z - static_cast<float>(tile.y);
    // The lower triangle holds (v - 1) / u <= -1; at u = 0 the quotient is minus infinity.
    const bool isLower = u == 0.0f || (v - 1.0f) / u <= -1.0f;
    // Each triangle is a plane through three corners, taken from the one at its right angle. With
    // h00 = 0, h10 = 1, h01 = 2, h11 = 5, the point u = 0.25, v = 0.5 has quotient -2 and gives
    // 0.25 x 1 + 0.5 x 2 = 1.25. At u = 0.5, v = 0.75 the quotient is -0.5, and the upper plane
    // gives 5 - 0.5 x 3 - 0.25 x 4 = 2.5.
    if (isLower)
        return h00 + u * (h10 - h00) + v * (h01 - h00);
    return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

bool TerrainSurface::ContainsTile(float x, float z) const
{
    Point tile;
    return FindCell(x, z, _tileCounts, tile);
}

bool TerrainSurface::ContainsPosition(const Vector3& position, const Size& size)
{
    Point cell;
    return FindCell(position.x, position.z, size, cell);
}

Vector3 TerrainSurface::GetCenter() const
{
    // 5 corners span 4 tiles, so the middle is 2. The maximum keeps an empty grid at 0 instead of
    // -0.5.
    const float x = static_cast<float>(std::max(heightGrid.Width() - 1, 0)) * 0.5f;
    const float z = static_cast<float>(std::max(heightGrid.Height() - 1, 0)) * 0.5f;
    return Vector3(x, GetHeight(x, z), z);
}

Vector3 TerrainSurface::GetVertexPosition(int32_t x, int32_t z) const
{
    return Vector3(static_cast<float>(x), GetGridHeight(Point(x, z)), static_cast<float>(z));
}

// Can differ from GetHeight at the same x and z, which lies on the fold: corner heights 0, 1, 2
// and 5, with 1 and 2 on the fold, average 2 here but give 1.5 there.
Vector3 TerrainSurface::GetTileCenter(const Point& tileCoord) const
{
    const int32_t x = tileCoord.x;
    const int32_t z = tileCoord.y;
    const Vector3 sum = GetVertexPosition(x, z) + GetVertexPosition(x + 1, z) + GetVertexPosition(x + 1, z + 1) +
                        GetVertexPosition(x, z + 1);
    return sum * 0.25f;
}

Vector3 TerrainSurface::GetGridPosition(const Point& coord, int32_t corner) const
{
    // Corners 0 and 2 are the ends of the fold; 3 belongs to the lower triangle alone and 1 to the
    // upper.
    switch (corner)
    {
    case 0:
        return GetVertexPosition(coord.x, coord.y + 1);
    case 1:
        return GetVertexPosition(coord.x + 1, coord.y + 1);
    case 2:
        return GetVertexPosition(coord.x + 1, coord.y);
    case 3:
        return GetVertexPosition(coord.x, coord.y);
    default:
        ASSERT(false);
        return GetVertexPosition(coord.x, coord.y);
    }
}

Vector3 TerrainSurface::GetGridNormal(const Point& coord) const
{
    if (!ASSERT_AS(IsHeightCoordValid(coord), "IsHeightCoordValid(heightCoord)"))
        return Vector3();
    const int32_t x = coord.x;
    const int32_t z = coord.y;
    const int32_t lastX = heightGrid.Width() - 1;
    const int32_t lastZ = heightGrid.Height() - 1;
    const Vector3 p = GetVertexPosition(x, z);
    Vector3 a;
    Vector3 b;
    // In each case a and b are ordered so that the cross product points up: on flat ground a - p =
    // (0, 0, 1) and b - p = (1, 0, 0) give (0, 1, 0). Swapping them in one branch would turn the
    // normals of that edge downwards.
    if (x < lastX && z < lastZ)
    {
        a = GetVertexPosition(x, z + 1);
        b = GetVertexPosition(x + 1, z);
    }
    else if (x == lastX && z == lastZ)
    {
        a = GetVertexPosition(x, z - 1);
        b = GetVertexPosition(x - 1, z);
    }
    else if (x == lastX)
    {
        a = GetVertexPosition(x - 1, z);
        b = GetVertexPosition(x, z + 1);
    }
    else
    {
        a = GetVertexPosition(x + 1, z);
        b = GetVertexPosition(x, z - 1);
    }
    Vector3 normal = Vector3::Cross(a - p, b - p);
    return normal.Normalize();
}

Vector3 TerrainSurface::GetGridTangent(const Point& coord) const
{
    if (!ASSERT_AS(IsHeightCoordValid(coord), "IsHeightCoordValid(heightCoord)"))
        return Vector3();
    const int32_t x = coord.x;
    const int32_t z = coord.y;
    const int32_t lastX = heightGrid.Width() - 1;
    const int32_t lastZ = heightGrid.Height() - 1;
    Point step(1, 0);
    // The far corner comes first here too, since the step of the far x edge would leave the grid
    // there.
    if (x == lastX && z == lastZ)
        step = Point(-1, 0);
    else if (x == lastX)
        step = Point(0, 1);
    else if (z == lastZ)
        step = Point(0, -1);
    Vector3 tangent = GetVertexPosition(x + step.x, z + step.y) - GetVertexPosition(x, z);
    return tangent.Normalize();
}

// Takes two passes over the vertices: the first finds the height range that fixes the middle, the
// second measures how far the vertices lie from it.
void TerrainSurface::ComputeBounds(const Point& origin, const Size& size, Circle& sphere, Box& box) const
{
    // The block's vertices, both ends included, cut to the grid.
    const int32_t lastX = heightGrid.Width() - 1;
    const int32_t lastZ = heightGrid.Height() - 1;
    // Summed in 64 bits, so that a huge origin plus size cannot wrap round and pass for a block
    // inside the grid.
    const bool isInGrid = origin.x >= 0 && origin.y >= 0 && size.width >= 0 && size.height >= 0 &&
                          static_cast<int64_t>(origin.x) + size.width <= lastX &&
                          static_cast<int64_t>(origin.y) + size.height <= lastZ;
    ASSERT_AS(isInGrid, "IsHeightCoordValid(heightCoord)");
    const int32_t x0 = std::clamp(origin.x, 0, std::max(lastX, 0));
    const int32_t z0 = std::clamp(origin.y, 0, std::max(lastZ, 0));
    const int32_t x1 =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(origin.x) + size.width, x0, lastX));
    const int32_t z1 =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(origin.y) + size.height, z0, lastZ));

    // Started afresh because the maxima below only grow: a larger radius or extent passed in would
    // otherwise survive.
    sphere = Circle();
    box = Box();
    if (lastX < 0 || lastZ < 0)
        return;
    float lowest = GetGridHeight(Point(x0, z0));
    float highest = lowest;
    for (int32_t z = z0; z <= z1; ++z)
    {
        for (int32_t x = x0; x <= x1; ++x)
        {
            const float height = GetGridHeight(Point(x, z));
            lowest = Min(lowest, height);
            highest = Max(highest, height);
        }
    }
    // The middle as the mean of the block's four corners.
    const float xMin = static_cast<float>(x0);
    const float xMax = static_cast<float>(x1);
    const float zMin = static_cast<float>(z0);
    const float zMax = static_cast<float>(z1);
    const Vector3 centre((xMin + xMax + xMax + xMin) * 0.25f, lowest + (highest - lowest) * 0.5f,
                         (zMin + zMin + zMax + zMax) * 0.25f);
    sphere.position = centre;
    box.basis.position = centre;
    for (int32_t z = z0; z <= z1; ++z)
    {
        for (int32_t x = x0; x <= x1; ++x)
        {
            const Vector3 vertex = GetVertexPosition(x, z);
            sphere.radius = Max(sphere.radius, Vector3::Distance(vertex, centre));
            const Vector3 offset = vertex - centre;
            // Positive offsets are enough, because the middle lies halfway between the extremes on
            // every axis. A 2 x 2 block at (0, 0) with heights from 0 to 1 has its middle at (1,
            // 0.5, 1) and half extents (1, 0.5, 1).
            box.halfExtents = Vector3(Max(box.halfExtents.x, offset.x), Max(box.halfExtents.y, offset.y),
                                      Max(box.halfExtents.z, offset.z));
        }
    }
}

bool TerrainSurface::GetTileRangeAround(const Vector3& point, const Size& size, float radius, PointRange& range)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.z) || !std::isfinite(radius) || radius < 0.0f ||
        size.width <= 0 || size.height <= 0)
        return false;
    // From a point on the grid, a half side as long as the longer side already reaches every tile.
    const float extent = Min(static_cast<float>(std::max(size.width, size.height)), radius);
    // Cut to one cell beyond the grid before any conversion: the range is cut to the grid below.
    const auto toCell = [](float coordinate, int32_t count) {
        return static_cast<int32_t>(Clamp(Floor(coordinate), -1.0f, static_cast<float>(count)));
    };
    const Point begin(toCell(point.x - extent, size.width), toCell(point.z - extent, size.height));
    const Point end(toCell(point.x + extent, size.width), toCell(point.z + extent, size.height));
    const Point first(std::max(begin.x, 0), std::max(begin.y, 0));
    const Point last(std::min(end.x, size.width - 1), std::min(end.y, size.height - 1));
    // A square off the grid shows as a reversed range: with 10 tiles, x = 12 and radius 1 both
    // ends are cut to 10, so first is 10 and last 9.
    if (first.x > last.x || first.y > last.y)
        return false;
    range = PointRange::FromCorners(last, first);
    return true;
}

// The tile the walk starts in is tested before the first step, and the walk leads away from the
// origin, so the first tile with a hit ends it.
TerrainRayHit TerrainSurface::RayCast(const Ray& ray) const
{
    TerrainRayHit result;
    TerrainRayWalk walk;
    if (!walk.Start(ray, _tileCounts))
        return result;
    do
    {
        const Point& tile = walk.GetCell();
        // The two triangles of the tile, split as the height query splits it.
        const Triangle3 lower(GetGridPosition(tile, 3), GetGridPosition(tile, 2), GetGridPosition(tile, 0));
        const Triangle3 upper(GetGridPosition(tile, 1), GetGridPosition(tile, 0), GetGridPosition(tile, 2));
        float lowerDistance = TerrainRayHit::kNoDistance;
        float upperDistance = TerrainRayHit::kNoDistance;
        const bool isLowerHit = walk.HitTriangle(lower, lowerDistance);
        const bool isUpperHit = walk.HitTriangle(upper, upperDistance);
        if (isLowerHit || isUpperHit)
        {
            // A ray can cross the fold and meet both triangles of one tile; the nearer hit counts.
            result.Set(Min(lowerDistance, upperDistance), tile);
            return result;
        }
    } while (walk.Step());
    return result;
}

// Hands over the extent of the moment, so it has to be called again after the grid changes size.
// An empty grid gives 0, not -1.
void TerrainSurface::ApplyShaderParams() const
{
    const float rangeX = static_cast<float>(std::max(heightGrid.Width() - 1, 0));
    const float rangeZ = static_cast<float>(std::max(heightGrid.Height() - 1, 0));
    ForEachShader([&](Shader& shader) {
        shader.SetFloat(ShaderParam::WorldRangeOfPositionX, rangeX);
        shader.SetFloat(ShaderParam::WorldRangeOfPositionZ, rangeZ);
    });
}
