#include "Game/Terrain/TerrainSurface.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/File/Stream.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldPackage.h"

#include <algorithm>

namespace
{
bool IsTileCountValid(int32_t count)
{
    return count >= 0 && count <= TerrainSurface::kMaxTileCount;
}

// The cell of a grid of size under (x, z). Compared as floats before any conversion, so a
// position far outside, or not a number, never reaches an integer it does not fit.
bool FindCell(float x, float z, const Size& size, Point& cell)
{
    const float cellX = Floor(x);
    const float cellZ = Floor(z);
    if (!(cellX >= 0.0f && cellX < static_cast<float>(size.width)) ||
        !(cellZ >= 0.0f && cellZ < static_cast<float>(size.height)))
        return false;
    cell = Point(static_cast<int32_t>(cellX), static_cast<int32_t>(cellZ));
    return true;
}
}

void TerrainSurface::LoadProperties(const WorldPackage& worldPackage)
{
    ProfilerScope profilerScope("TerrainSurface::LoadProperties");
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

int64_t TerrainSurface::HeightGridBytes(const Size& tileCounts)
{
    return (static_cast<int64_t>(tileCounts.width) + 1) * (static_cast<int64_t>(tileCounts.height) + 1) * 2;
}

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
    const bool isOwn = ASSERT(tileCounts == _tileCounts);
    const bool isPositive = ASSERT(tileCounts.width > 0 && tileCounts.height > 0);
    if (!isOwn || !isPositive || !IsTileCountValid(tileCounts.width) || !IsTileCountValid(tileCounts.height))
    {
        heightGrid.SetSize(Size());
        return false;
    }
    heightGrid.SetSize(Size(tileCounts.width + 1, tileCounts.height + 1));
    // A grid of the same corner count keeps its block: the heights of an earlier load must go.
    heightGrid.Fill(0);
    return true;
}

void TerrainSurface::Clear()
{
    _tileCounts = Size();
    minCameraY = 0.0f;
    heightGrid.SetSize(Size());
}

void TerrainSurface::LoadHeightGrid(const Size& tileCounts, const WorldPackage& worldPackage)
{
    ProfilerScope profilerScope("TerrainSurface::LoadHeightGrid");
    if (!SetTileCounts(tileCounts))
        return;
    Stream* stream = worldPackage.FindDataToRead(kHeightGridItemName);
    if (stream == nullptr)
        return;
    const int32_t heightCount = heightGrid.ElementCount();
    const int64_t expectedSize = HeightGridBytes(tileCounts);
    const uint32_t size = stream->GetReadBufferSize();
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
        for (int32_t i = 0; i < heightCount; ++i)
            heightGrid[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    g_dataSystem->CloseStream(stream);
}

bool TerrainSurface::IsHeightCoordValid(const Point& heightCoord) const
{
    return IsGridCoordValid(heightGrid.GetSize(), heightCoord);
}

float TerrainSurface::GetGridHeight(const Point& heightCoord) const
{
    if (!ASSERT(IsHeightCoordValid(heightCoord)))
        return 0.0f;
    const uint16_t stored = heightGrid[heightCoord.x + heightCoord.y * heightGrid.Width()];
    return static_cast<float>(static_cast<double>(stored) * static_cast<double>(kHeightStep));
}

float TerrainSurface::GetHeight(float x, float z) const
{
    Point tile;
    if (!FindCell(x, z, _tileCounts, tile))
        return 0.0f;
    const float h00 = GetGridHeight(Point(tile.x, tile.y));
    const float h10 = GetGridHeight(Point(tile.x + 1, tile.y));
    const float h01 = GetGridHeight(Point(tile.x, tile.y + 1));
    const float h11 = GetGridHeight(Point(tile.x + 1, tile.y + 1));
    const float u = x - static_cast<float>(tile.x);
    const float v = z - static_cast<float>(tile.y);
    // The lower triangle holds (v - 1) / u <= -1; at u = 0 the quotient is minus infinity.
    const bool isLower = u == 0.0f || (v - 1.0f) / u <= -1.0f;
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
    const float x = static_cast<float>(std::max(heightGrid.Width() - 1, 0)) * 0.5f;
    const float z = static_cast<float>(std::max(heightGrid.Height() - 1, 0)) * 0.5f;
    return Vector3(x, GetHeight(x, z), z);
}

Vector3 TerrainSurface::GetGridPosition(int32_t x, int32_t z) const
{
    return Vector3(static_cast<float>(x), GetGridHeight(Point(x, z)), static_cast<float>(z));
}

Vector3 TerrainSurface::GetTileCenter(const Point& tileCoord) const
{
    const int32_t x = tileCoord.x;
    const int32_t z = tileCoord.y;
    const Vector3 sum =
        GetGridPosition(x, z) + GetGridPosition(x + 1, z) + GetGridPosition(x + 1, z + 1) + GetGridPosition(x, z + 1);
    return sum * 0.25f;
}
