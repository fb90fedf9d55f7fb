/*
 * Splits each patch of the renderer's layout into quarters and files decals and props into the
 * quarters around them. Setup keeps the renderer, hands the lists their node factories and
 * computes the bounds, so the height grid must be loaded before it. AddDecal and AddProp turn a
 * position and radius into a tile range, map its tiles to sub-patches and append the placement
 * where it is not yet listed. Teardown must come before another Setup and before destruction.
 */
#include "Game/Terrain/TerrainSubPatches.h"

#include "Core/Math/PointRange.h"
#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainDecalInstance.h"
#include "Game/Terrain/TerrainSurface.h"

TerrainSubPatches::TerrainSubPatches(const TerrainSurface& terrainSurface_, ListNodeFactory* decalNodeFactory_,
                                     ListNodeFactory* propNodeFactory_)
    : terrainSurface(terrainSurface_)
    , decalNodeFactory(decalNodeFactory_)
    , propNodeFactory(propNodeFactory_)
{
}

TerrainSubPatches::~TerrainSubPatches()
{
    ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL");
}

// A second call without a Teardown is reported and leaves the first layout as it is. The bounds
// are taken once from the present heights, so new heights need a Teardown and another Setup.
void TerrainSubPatches::Setup(const TerrainRenderer& renderer)
{
    if (!ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL"))
        return;
    // Set before the bounds, because ComputePatchBounds reads the patch origins and sizes through
    // this pointer.
    terrainRenderer = &renderer;
    const int32_t patchCount = renderer.GetPatchCount();
    subPatches.SetCount(patchCount * kSubPatchesPerPatch);
    for (int32_t i = 0; i < subPatches.Count(); ++i)
    {
        TerrainSubPatch& subPatch = subPatches[i];
        ASSERT_AS(subPatch.terrainDecals.Count() == 0, "Count() == 0");
        ASSERT_AS(subPatch.propSurfaceDecals.Count() == 0, "Count() == 0");
        ASSERT_AS(subPatch.props.Count() == 0, "Count() == 0");
        subPatch.terrainDecals.SetNodeFactory(decalNodeFactory);
        subPatch.propSurfaceDecals.SetNodeFactory(decalNodeFactory);
        subPatch.props.SetNodeFactory(propNodeFactory);
    }
    for (int32_t p = 0; p < patchCount; ++p)
        ComputePatchBounds(p);
}

void TerrainSubPatches::Teardown()
{
    // The lists are emptied while the sub-patches holding them can still be walked; without a
    // Setup the loops run over nothing.
    ClearDecals();
    ClearProps();
    subPatches.SetCount(0);
    terrainRenderer = nullptr;
}

// subY runs fastest: sub-patch (1, 0) of patch 3 is 3 x 4 + 1 x 2 + 0 = 14.
int32_t TerrainSubPatches::GetSubPatchIndex(int32_t subX, int32_t subY, int32_t patchIndex)
{
    ASSERT(subX >= 0 && subX < kSubPatchRange);
    ASSERT(subY >= 0 && subY < kSubPatchRange);
    return patchIndex * kSubPatchesPerPatch + subX * kSubPatchRange + subY;
}

int32_t TerrainSubPatches::GetSubPatchIndexOfTile(const Point& tileCoord) const
{
    if (!ASSERT_AS(terrainSurface.IsTileCoordValid(tileCoord), "terrainSurface->IsTileCoordValid(tileCoord)") ||
        !ASSERT_AS(terrainRenderer != nullptr, "terrainRenderer != NULL"))
        return -1;
    const int32_t patchIndex = terrainRenderer->GetPatchIndexOfTile(tileCoord);
    const Point origin = terrainRenderer->GetPatchTileOrigin(patchIndex);
    const Size size = terrainRenderer->GetPatchTileSize(patchIndex);
    // The first half is the smaller one, as in the bounds.
    const int32_t subX = tileCoord.x - origin.x < size.width / kSubPatchRange ? 0 : 1;
    // A patch of height 5 starting at y = 16 is halved at 2: tile 17 (offset 1) falls in the first
    // half, tile 18 (offset 2) in the second. At height 1 the half is 0 and the tile goes to the
    // second.
    const int32_t subY = tileCoord.y - origin.y < size.height / kSubPatchRange ? 0 : 1;
    return GetSubPatchIndex(subX, subY, patchIndex);
}

// The pointers lead into the sub-patch array and hold until Teardown empties it.
TerrainSubPatches::PatchSubPatches TerrainSubPatches::GetSubPatchesOfPatch(int32_t patchIndex) const
{
    PatchSubPatches result;
    const int32_t first = patchIndex * kSubPatchesPerPatch;
    if (!ASSERT(first >= 0 && first + kSubPatchesPerPatch <= subPatches.Count()))
        return result;
    for (int32_t i = 0; i < kSubPatchesPerPatch; ++i)
        result.PushBack(&subPatches[first + i]);
    return result;
}

// Goes row by row and calls visit when the sub-patch changes. A range inside one sub-patch gives a
// single visit, but one across the border of A and B gives A, B, A, B over two rows, so visit must
// cope with repeats.
template <typename Visit>
void TerrainSubPatches::VisitSubPatchesAround(const Vector3& position, float radius, Visit visit)
{
    PointRange range;
    if (!TerrainSurface::GetTileRangeAround(position, terrainSurface.GetTileCounts(), radius, range))
        return;
    const Point last = range.Max();
    int32_t previous = -1;
    for (int32_t y = range.anchor.y; y <= last.y; ++y)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
        {
            const int32_t subPatchIndex = GetSubPatchIndexOfTile(Point(x, y));
            if (!ASSERT_AS(subPatchIndex != -1, "subPatchIndex != -1") ||
                !ASSERT(subPatches.IsIndexValid(subPatchIndex)))
                continue;
            // Neighbouring tiles mostly share a sub-patch: one visit per run of them.
            if (subPatchIndex != previous)
                visit(subPatches[subPatchIndex]);
            previous = subPatchIndex;
        }
    }
}

template <typename T>
void TerrainSubPatches::File(List<T*> TerrainSubPatch::*list, T* placement, const Vector3& position, float radius)
{
    if (!ASSERT(placement != nullptr))
        return;
    VisitSubPatchesAround(position, radius, [&](TerrainSubPatch& subPatch) {
        List<T*>& placements = subPatch.*list;
        if (!ASSERT(placements.NodeFactory() != nullptr))
            return;
        // This test, not the walk, keeps a placement single in a list, even when it is added
        // twice.
        if (!placements.Contains(placement))
            placements.PushBack(placement);
    });
}

// The lists keep the bare pointer and single placements cannot be taken out: before one moves or
// dies, clear the decals and file the rest again.
void TerrainSubPatches::AddDecal(TerrainDecalInstance* placement, bool onPropSurface)
{
    if (!ASSERT(placement != nullptr))
        return;
    const Vector3 position = placement->GetPosition3(0.0f);
    File(onPropSurface ? &TerrainSubPatch::propSurfaceDecals : &TerrainSubPatch::terrainDecals, placement, position,
         placement->GetBoundingRadius());
}

void TerrainSubPatches::AddProp(PropInstance* placement, const Vector3& position, float boundingRadius)
{
    File(&TerrainSubPatch::props, placement, position, boundingRadius);
}

void TerrainSubPatches::ClearDecals()
{
    for (int32_t i = 0; i < subPatches.Count(); ++i)
    {
        subPatches[i].terrainDecals.Clear();
        subPatches[i].propSurfaceDecals.Clear();
    }
}

void TerrainSubPatches::ClearProps()
{
    for (int32_t i = 0; i < subPatches.Count(); ++i)
        subPatches[i].props.Clear();
}

void TerrainSubPatches::ComputePatchBounds(int32_t patchIndex)
{
    const Point origin = terrainRenderer->GetPatchTileOrigin(patchIndex);
    const Size size = terrainRenderer->GetPatchTileSize(patchIndex);
    const Size half(size.width / kSubPatchRange, size.height / kSubPatchRange);
    for (int32_t subX = 0; subX < kSubPatchRange; ++subX)
    {
        for (int32_t subY = 0; subY < kSubPatchRange; ++subY)
        {
            // The second half takes the odd tile of an edge patch.
            const Point subOrigin(origin.x + subX * half.width, origin.y + subY * half.height);
            const Size subSize(subX == 0 ? half.width : size.width - half.width,
                               subY == 0 ? half.height : size.height - half.height);
            TerrainSubPatch& subPatch = subPatches[GetSubPatchIndex(subX, subY, patchIndex)];
            // Neighbouring sub-patches share the vertices of their common edge, since the bounds
            // take in both ends of a block.
            terrainSurface.ComputeBounds(subOrigin, subSize, subPatch.boundingSphere, subPatch.boundingBox);
        }
    }
}
