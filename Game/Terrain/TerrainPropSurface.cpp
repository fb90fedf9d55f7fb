/*
 * Loads triangles from a package item, owns them in one list and sorts them into tile cells that
 * only point at them; ground, ray and checksum queries then read the cells. Loading sizes and
 * empties the grid, reads the triangles, then fills the cells, and that order matters because
 * filling only appends. Whatever changes triangles or cells also drops two lazily made results,
 * the grid checksum and the kept ground heights. Clearing empties the cells before the triangles
 * go, so no cell is left pointing at a destroyed one.
 */
#include "Game/Terrain/TerrainPropSurface.h"

#include "Core/Archive/CountedElements.h"
#include "Core/Data/DataSystem.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Ray.h"
#include "Core/Math/Triangle2.h"
#include "Core/Math/Triangle3.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainRayWalk.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
// Keeps triangles that only touch a tile's border out of that tile.
constexpr float kTileMargin = 0.001f;

// Checked before a triangle reaches AddToGrid, since CutCell's conversion to an integer needs a
// real number. Only the three corners count here, not the triangle's other vectors.
bool HasFiniteCorners(const PropSurfaceTriangle& triangle)
{
    return triangle.p0.IsFinite() && triangle.p1.IsFinite() && triangle.p2.IsFinite();
}

// floor(coordinate) cut to one cell beyond either end of [0, count) before the conversion.
int32_t CutCell(float coordinate, int32_t count)
{
    // Converting a float outside the integer's range is undefined, hence the cut first. The extra
    // cell at either end makes loops over outside spans empty: with 64 tiles, 1e12 becomes 64,
    // past the last index 63, and -5.2 becomes -1, before the first index 0.
    return static_cast<int32_t>(Clamp(Floor(coordinate), -1.0f, static_cast<float>(count)));
}

// The lowest and highest projection of points on the axis.
template <int N>
void ProjectOnAxis(const Vector2 (&points)[N], double axisX, double axisY, double& lowest, double& highest)
{
    lowest = axisX * points[0].x + axisY * points[0].y;
    highest = lowest;
    for (int32_t k = 1; k < N; ++k)
    {
        const double p = axisX * points[k].x + axisY * points[k].y;
        lowest = p < lowest ? p : lowest;
        highest = p > highest ? p : highest;
    }
}

// Whether the normal of one of outline's edges separates it from other.
template <int N, int M>
bool IsSeparatedByAnEdgeOf(const Vector2 (&outline)[N], const Vector2 (&other)[M])
{
    for (int32_t i = 0; i < N; ++i)
    {
        const Vector2& from = outline[i];
        const Vector2& to = outline[(i + 1) % N];
        // The normal is left unnormalised, because both outlines are projected on the same axis
        // and its length cancels out. An edge of zero length gives the axis (0, 0), where every
        // projection is 0 and nothing is separated.
        const double axisX = -(static_cast<double>(to.y) - from.y);
        const double axisY = static_cast<double>(to.x) - from.x;
        double lowestSelf = 0.0;
        double highestSelf = 0.0;
        ProjectOnAxis(outline, axisX, axisY, lowestSelf, highestSelf);
        double lowestOther = 0.0;
        double highestOther = 0.0;
        ProjectOnAxis(other, axisX, axisY, lowestOther, highestOther);
        if (highestOther < lowestSelf || highestSelf < lowestOther)
            return true;
    }
    return false;
}

// Whether two convex outlines in the ground plane share a point, by separating axes: exact up to
// the rounding of the projections, and closed, so outlines that touch overlap. The core's polygon
// test counts points near a triangle as inside it, which would defeat the tile margin.
template <int N, int M>
bool ConvexOutlinesOverlap(const Vector2 (&a)[N], const Vector2 (&b)[M])
{
    // Both outlines must offer their edges. The square from 1.5 to 2.5 on both axes and the
    // triangle (0,0), (2,0), (0,2) overlap along the square's axes; only the triangle's slanted
    // edge parts them, with x + y at most 2 against at least 3.
    return !IsSeparatedByAnEdgeOf(a, b) && !IsSeparatedByAnEdgeOf(b, a);
}

// World z becomes the y of the 2D point, so every y in the ground-plane code below is a z.
Vector2 GroundOf(const Vector3& v)
{
    return Vector2(v.x, v.z);
}
}

TerrainPropSurface::TerrainPropSurface(const TerrainSurface& _terrainSurface)
    : terrainSurface(_terrainSurface)
    , keptGrounds(size_t{1} << kKeptGroundBits)
{
}

TerrainPropSurface::~TerrainPropSurface()
{
    if (!ASSERT(propSurfaceTriangles.Count() == 0))
        Clear();
}

// Call Clear before loading over a filled surface: SetSize asserts that no triangles are left.
// BuildGrid also runs without an archive and then has nothing to sort.
void TerrainPropSurface::Load(const Size& newTileCounts, const WorldPackage& worldPackage, const char* newItemName)
{
    SetSize(newTileCounts);
    itemName = newItemName;
    Archive* archive = worldPackage.CreateArchiveToReadIfPresent(itemName, -1);
    if (archive != nullptr)
    {
        ASSERT(propSurfaceTriangles.Count() == 0);
        ReadTriangles(*archive);
        g_dataSystem->CloseDefinitionArchive(archive);
    }
    BuildGrid();
}

void TerrainPropSurface::ReadTriangles(Archive& archive)
{
    ReleaseTriangles();
    // Capacity is looked at again after the growth, so a list that could not grow answers false
    // instead of being taken as large enough.
    const auto makeRoom = [this](int32_t count) {
        if (count > propSurfaceTriangles.MaxCount())
            propSurfaceTriangles.SetMaxCount(count, false);
        return propSurfaceTriangles.MaxCount() >= count;
    };
    bool isEveryRecordMade = true;
    ReadCountedElements(archive, "count", ElementCountOptions{}, makeRoom, [&] {
        PropSurfaceTriangle* triangle = PropSurfaceTriangle::Create();
        if (triangle == nullptr)
        {
            isEveryRecordMade = false;
            // The record is still read, into a throwaway, so that the archive moves past it and
            // the following records stay aligned.
            PropSurfaceTriangle skipped;
            archive.ReadObject("triangle", skipped);
            return;
        }
        // Listed before it is read, so ReleaseTriangles also gives back a triangle whose record
        // turns out damaged.
        propSurfaceTriangles.PushBack(triangle);
        archive.ReadObject("triangle", *triangle);
    });
    // A surface of some of the item's triangles would be ground no other peer stands on.
    if (archive.HasRefusedData() || !isEveryRecordMade)
    {
        REPORT_ERROR("Prop surface %s is damaged: none of its triangles is used", itemName);
        ReleaseTriangles();
    }
}

// A negative width or height falls back to a default Size. Cells are emptied but no triangle is
// destroyed, as they belong to the list.
void TerrainPropSurface::SetSize(const Size& newTileCounts)
{
    ASSERT(propSurfaceTriangles.Count() == 0);
    const bool isValid = newTileCounts.width >= 0 && newTileCounts.height >= 0;
    tileCounts = isValid ? newTileCounts : Size();
    // A grid of the same size keeps its cells: they must be emptied all the same.
    propSurfaceTrianglesGrid.SetSize(tileCounts);
    OnCellsChanged();
    const int32_t cellCount = propSurfaceTrianglesGrid.ElementCount();
    for (int32_t i = 0; i < cellCount; ++i)
        propSurfaceTrianglesGrid[i].Clear();
}

// Expects empty cells, since a second run would list each triangle twice. Triangles go in by list
// index, which fixes their positions within a cell and therefore the checksum.
void TerrainPropSurface::BuildGrid()
{
    const int32_t cellCount = propSurfaceTrianglesGrid.ElementCount();
    for (int32_t i = 0; i < cellCount; ++i)
        ASSERT_AS(propSurfaceTrianglesGrid[i].Count() == 0, "propSurfaceTrianglesGrid.At(i).Count() == 0");
    for (int32_t i = 0; i < propSurfaceTriangles.Count(); ++i)
    {
        PropSurfaceTriangle& triangle = *propSurfaceTriangles[i];
        if (!HasFiniteCorners(triangle))
        {
            REPORT_ERROR("Prop surface %s: triangle %d has a corner that is no finite number and is left out", itemName,
                         i);
            continue;
        }
        // The second try runs only when the first listed nothing, so no cell gets a duplicate. A
        // triangle with x from 2.9995 to 3.0005 misses tile 2 (2.001 to 2.999) and tile 3 (3.001
        // to 3.999); with no margin it lands in both. Failing twice means it lies outside the map.
        if (!AddToGrid(triangle, kTileMargin) && !AddToGrid(triangle, 0.0f))
            ASSERT(false);
    }
}

bool TerrainPropSurface::AddToGrid(PropSurfaceTriangle& triangle, float margin)
{
    // The order of the corners has no effect on the separating axis test.
    const Vector2 corners[3] = {GroundOf(triangle.p0), GroundOf(triangle.p2), GroundOf(triangle.p1)};
    const float minX = Min(Min(corners[0].x, corners[1].x), corners[2].x);
    const float maxX = Max(Max(corners[0].x, corners[1].x), corners[2].x);
    const float minZ = Min(Min(corners[0].y, corners[1].y), corners[2].y);
    const float maxZ = Max(Max(corners[0].y, corners[1].y), corners[2].y);
    // The bounding box picks the candidate tiles: x from 1.4 to 3.2 gives columns 1 to 3. The
    // outline test below then drops those the triangle itself does not reach.
    const int32_t beginX = std::max(CutCell(minX, tileCounts.width), 0);
    const int32_t beginZ = std::max(CutCell(minZ, tileCounts.height), 0);
    const int32_t endX = std::min(CutCell(maxX, tileCounts.width), tileCounts.width - 1);
    const int32_t endZ = std::min(CutCell(maxZ, tileCounts.height), tileCounts.height - 1);
    bool isAdded = false;
    for (int32_t z = beginZ; z <= endZ; ++z)
    {
        for (int32_t x = beginX; x <= endX; ++x)
        {
            const float left = static_cast<float>(x) + margin;
            const float right = static_cast<float>(x) + 1.0f - margin;
            const float near = static_cast<float>(z) + margin;
            const float far = static_cast<float>(z) + 1.0f - margin;
            const Vector2 square[4] = {Vector2(left, near), Vector2(left, far), Vector2(right, far),
                                       Vector2(right, near)};
            if (!ConvexOutlinesOverlap(square, corners))
                continue;
            propSurfaceTrianglesGrid[x + z * tileCounts.width].PushBack(&triangle);
            OnCellsChanged();
            isAdded = true;
        }
    }
    return isAdded;
}

void TerrainPropSurface::Clear()
{
    OnCellsChanged();
    const int32_t cellCount = propSurfaceTrianglesGrid.ElementCount();
    for (int32_t i = 0; i < cellCount; ++i)
        propSurfaceTrianglesGrid[i].Clear();
    ReleaseTriangles();
}

void TerrainPropSurface::ReleaseTriangles()
{
    // Cells are not touched, so they must be empty already: Clear sees to it itself, and
    // ReadTriangles relies on the SetSize before it.
    OnCellsChanged();
    for (PropSurfaceTriangle* triangle : propSurfaceTriangles)
        PropSurfaceTriangle::Destroy(triangle);
    propSurfaceTriangles.Clear();
}

const DynamicVector<PropSurfaceTriangle*>& TerrainPropSurface::GetCell(const Point& tile) const
{
    // Static, so the returned reference stays valid after the call.
    static const DynamicVector<PropSurfaceTriangle*> kNoTriangles;
    if (!ASSERT(IsGridCoordValid(tileCounts, tile)))
        return kNoTriangles;
    return propSurfaceTrianglesGrid[tile.x + tile.y * tileCounts.width];
}

Vector3 TerrainPropSurface::GetGroundPosition(float x, float z) const
{
    // Terrain edits do not pass through OnCellsChanged, so the terrain's change count is compared
    // as well. Though const, this method writes the kept heights, so threads sharing a surface
    // must take turns.
    if (!areKeptGroundsCurrent || keptGroundsTerrainChangeCount != terrainSurface.GetChangeCount())
    {
        std::fill(keptGrounds.begin(), keptGrounds.end(), KeptGround());
        areKeptGroundsCurrent = true;
        keptGroundsTerrainChangeCount = terrainSurface.GetChangeCount();
    }
    const uint32_t xBits = std::bit_cast<uint32_t>(x);
    const uint32_t zBits = std::bit_cast<uint32_t>(z);
    // The shift by 32 - 10 = 22 leaves the top ten bits, an index from 0 to 1023 that matches the
    // 1024 slots made in the constructor.
    const uint32_t slot = ((xBits * 0x9E3779B1u) ^ (zBits * 0x85EBCA77u)) >> (32 - kKeptGroundBits);
    KeptGround& kept = keptGrounds[slot];
    // Two points that share a slot displace each other, which costs a new calculation but never
    // gives a wrong height, because both coordinates are compared bit for bit.
    if (!kept.isKnown || kept.xBits != xBits || kept.zBits != zBits)
        kept = KeptGround{xBits, zBits, FindGroundHeight(x, z), true};
    return Vector3(x, kept.height, z);
}

float TerrainPropSurface::FindGroundHeight(float x, float z) const
{
    // Starts below any real height so that ground under zero works; with no triangle over the
    // point, the final Max yields the terrain's height.
    float best = std::numeric_limits<float>::lowest();
    Point cell;
    if (TerrainSurface::FindCell(x, z, tileCounts, cell))
    {
        const Vector2 point(x, z);
        for (const PropSurfaceTriangle* triangle : propSurfaceTrianglesGrid[cell.x + cell.y * tileCounts.width])
        {
            Vector3 normal = Vector3::Cross(triangle->p1 - triangle->p0, triangle->p2 - triangle->p0);
            normal.Normalize();
            // Skips walls and undersides. Written as a negation so that a NaN normal is skipped
            // too, and it keeps the division by normal.y below away from zero.
            if (!(normal.y > 0.0f))
                continue;
            // Facing up, (p0, p1, p2) runs clockwise on the ground, as the inside test needs.
            const Triangle2 outline(GroundOf(triangle->p0), GroundOf(triangle->p1), GroundOf(triangle->p2));
            float distanceSquared = 0.0f;
            bool isInside = false;
            outline.ClosestPoint(point, distanceSquared, isInside);
            if (!isInside)
                continue;
            // Solves the triangle's plane for y. With p0 = (0, 1, 0) and a normal along (-1, 2,
            // 0), x = 1 gives 1 - (-1 / 2) = 1.5.
            const float y =
                triangle->p0.y - ((z - triangle->p0.z) * normal.z + (x - triangle->p0.x) * normal.x) / normal.y;
            best = Max(best, y);
        }
    }
    return Max(terrainSurface.GetHeight(x, z), best);
}

Vector3 TerrainPropSurface::GetGroundPosition(const Vector3& position) const
{
    return GetGroundPosition(position.x, position.z);
}

TerrainRayHit TerrainPropSurface::RayCast(const Ray& ray) const
{
    TerrainRayHit propHit;
    TerrainRayWalk walk;
    // If the walk cannot start on the grid, the prop hit stays empty and the terrain alone
    // decides.
    if (walk.Start(ray, tileCounts))
    {
        do
        {
            const Point& cell = walk.GetCell();
            float nearest = TerrainRayHit::kNoDistance;
            bool isHit = false;
            for (const PropSurfaceTriangle* triangle : propSurfaceTrianglesGrid[cell.x + cell.y * tileCounts.width])
            {
                float distance = 0.0f;
                // The flag lets the first hit in whatever value kNoDistance has; at equal
                // distances the triangle listed earlier stays.
                if (walk.HitTriangle(Triangle3(triangle->p0, triangle->p1, triangle->p2), distance) &&
                    (!isHit || distance < nearest))
                {
                    nearest = distance;
                    isHit = true;
                }
            }
            // Stopping at the first cell with a hit relies on the walk taking cells in the order
            // the ray meets them.
            if (isHit)
            {
                propHit.Set(nearest, cell);
                break;
            }
        } while (walk.Step());
    }
    const TerrainRayHit terrainHit = terrainSurface.RayCast(ray);
    if (terrainHit.HasHit() && (!propHit.HasHit() || terrainHit.GetDistance() < propHit.GetDistance()))
        return terrainHit;
    return propHit;
}

void TerrainPropSurface::GetChecksum(int32_t& checksum) const
{
    if (!isGridChecksumKnown)
    {
        uint32_t sum = 0;
        const int32_t cellCount = propSurfaceTrianglesGrid.ElementCount();
        for (int32_t i = 0; i < cellCount; ++i)
        {
            const DynamicVector<PropSurfaceTriangle*>& cell = propSurfaceTrianglesGrid[i];
            for (int32_t j = 0; j < cell.Count(); ++j)
            {
                const uint32_t position = static_cast<uint32_t>(j);
                // The weight makes list order count: a vector with hash F adds F at position 0 and
                // 1 + 2F at position 1. A triangle listed in three cells is summed three times.
                for (int32_t k = 0; k < PropSurfaceTriangle::kVectorCount; ++k)
                    sum += position + (position + 1u) * ComputeFletcher32(&cell[j]->GetVector(k), 3);
            }
        }
        gridChecksum = sum;
        isGridChecksumKnown = true;
    }
    checksum = static_cast<int32_t>(gridChecksum);
}

void TerrainPropSurface::RenderDebug(const Color& color) const
{
    if (g_prim3DTri == nullptr)
        return;
    // When the caller already has the batch running, the triangles join it and it is left running;
    // otherwise it is started and stopped here.
    const bool isStarted = !g_prim3DTri->IsRendering();
    if (isStarted)
        g_prim3DTri->StartRendering(g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTri)
                                                              : nullptr,
                                    ShaderTechnique::Render);
    ASSERT_AS(g_prim3DTri->IsRendering(), "isRendering");
    // Goes through the owning list rather than the cells, so a triangle spanning several tiles is
    // drawn once and one left out of the grid is still drawn.
    for (const PropSurfaceTriangle* triangle : propSurfaceTriangles)
        g_prim3DTri->AddTriangle(triangle->p0, triangle->p1, triangle->p2, color);
    if (isStarted)
        g_prim3DTri->StopRendering();
}
