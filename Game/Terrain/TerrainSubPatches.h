// The 2 x 2 sub-patches of every patch of the terrain renderer's layout, with their bounds and the
// decal and prop placements filed into them. The sub-patch (subX, subY) of patch p has index
// p x 4 + subX x 2 + subY. Of a patch of odd width or height along the map's edge, the first half
// is the size / 2 rounded down and the second the rest, both for the bounds and for the tiles
// mapped to each, so that every placement lies within the bounds of the sub-patch it is filed in.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Terrain/TerrainSubPatch.h"

#include <cstdint>

class ListNodeFactory;
class PropInstance;
class TerrainDecalInstance;
class TerrainRenderer;
class TerrainSurface;

class TerrainSubPatches
{
public:
    static constexpr int32_t kSubPatchRange = 2;
    static constexpr int32_t kSubPatchesPerPatch = kSubPatchRange * kSubPatchRange;
    using PatchSubPatches = FixedVector<const TerrainSubPatch*, kSubPatchesPerPatch>;

    // The node factories of the decal and prop placement lists; either may be null while its
    // placements do not exist, and nothing is then filed into its lists.
    TerrainSubPatches(const TerrainSurface& terrainSurface, ListNodeFactory* decalNodeFactory,
                      ListNodeFactory* propNodeFactory);
    // Torn down by now: no renderer (reported otherwise).
    ~TerrainSubPatches();
    TerrainSubPatches(const TerrainSubPatches&) = delete;
    TerrainSubPatches& operator=(const TerrainSubPatches&) = delete;

    // Keeps the renderer (none may be kept yet, "terrainRenderer == NULL"), sizes the sub-patches
    // to 4 per patch of it and computes their bounds over the terrain heights.
    void Setup(const TerrainRenderer& renderer);
    // Empties every list and forgets the renderer and the sub-patches.
    void Teardown();

    const TerrainRenderer* GetTerrainRenderer() const { return terrainRenderer; }
    int32_t GetSubPatchCount() const { return subPatches.Count(); }
    const TerrainSubPatch& GetSubPatch(int32_t subPatchIndex) const { return subPatches[subPatchIndex]; }
    // patchIndex x 4 + subX x 2 + subY; subX and subY must lie in 0 .. 1 (reported otherwise).
    static int32_t GetSubPatchIndex(int32_t subX, int32_t subY, int32_t patchIndex);
    // The sub-patch holding the tile, -1 for a tile outside the surface (reported) or without a
    // renderer.
    int32_t GetSubPatchIndexOfTile(const Point& tileCoord) const;
    // The 4 sub-patches of the patch in index order (0, 0), (0, 1), (1, 0), (1, 1); none for a patch
    // index outside the layout (reported).
    PatchSubPatches GetSubPatchesOfPatch(int32_t patchIndex) const;

    // Files the placement into the decal list of every sub-patch that a tile within its bounding
    // radius lies in, once per list: that of the prop-surface decals when onPropSurface is set.
    void AddDecal(TerrainDecalInstance* placement, bool onPropSurface);
    // Files a prop placement at position with its cached bounding radius into the props list of
    // every sub-patch of a tile within the radius, once per list.
    void AddProp(PropInstance* placement, const Vector3& position, float boundingRadius);
    // Empties the terrain and prop-surface decal lists of every sub-patch.
    void ClearDecals();
    // Empties the props list of every sub-patch.
    void ClearProps();

private:
    // The sub-patch index of each tile of the tile range around position within radius, in row
    // order, each index once; what the filing of a placement visits.
    template <typename Visit>
    void VisitSubPatchesAround(const Vector3& position, float radius, Visit visit);
    template <typename T>
    void File(List<T*> TerrainSubPatch::*list, T* placement, const Vector3& position, float radius);
    void ComputePatchBounds(int32_t patchIndex);

    const TerrainSurface& terrainSurface;
    ListNodeFactory* const decalNodeFactory;
    ListNodeFactory* const propNodeFactory;
    const TerrainRenderer* terrainRenderer = nullptr;
    DynamicArray<TerrainSubPatch> subPatches;
};
