// A terrain renderer without a device whose patches are those of the terrain patch layout of a
// surface's tile counts, with their bounds over the surface's heights: what the classes that cull
// by patches and sub-patches need of a renderer. Every patch counts as visible.
#pragma once

#include "Core/Render/Terrain/TerrainPatchLayout.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Support/InertTerrainRenderer.h"

class LayoutTerrainRenderer final : public InertTerrainRenderer
{
public:
    explicit LayoutTerrainRenderer(const TerrainSurface& surface_)
        : surface(surface_)
    {
        CreatePatches();
    }

    void CreatePatches() override { layout.Setup(surface.GetTileCounts()); }
    void DestroyPatches() override { layout.Clear(); }
    void RenderPatches(const TerrainPatchRenderParams&) override {}
    int32_t GetPatchCount() const override { return layout.GetPatchCount(); }
    void BuildVisibility(DynamicVector<int32_t>& visiblePatches, Camera&) override
    {
        visiblePatches.Clear();
        for (int32_t i = 0; i < layout.GetPatchCount(); ++i)
            visiblePatches.PushBack(i);
    }
    bool IsPatchCoordValid(const Point& patchCoord) const override { return layout.IsPatchCoordValid(patchCoord); }
    int32_t GetPatchIndexOfTile(const Point& tileCoord) const override
    {
        return layout.GetPatchIndex(layout.GetPatchCoordOfTile(tileCoord));
    }
    Point GetPatchCoordOfTile(const Point& tileCoord) const override { return layout.GetPatchCoordOfTile(tileCoord); }
    int32_t GetPatchIndex(const Point& patchCoord) const override { return layout.GetPatchIndex(patchCoord); }
    Point GetPatchTileOrigin(int32_t patchIndex) const override
    {
        return layout.GetPatchTileOrigin(layout.GetPatchCoord(patchIndex));
    }
    Size GetPatchTileSize(int32_t patchIndex) const override
    {
        return layout.GetPatchTileSize(layout.GetPatchCoord(patchIndex));
    }
    Circle GetPatchBoundingSphere(int32_t patchIndex) const override
    {
        Circle sphere;
        Box box;
        surface.ComputeBounds(GetPatchTileOrigin(patchIndex), GetPatchTileSize(patchIndex), sphere, box);
        return sphere;
    }
    Box GetPatchBoundingBox(int32_t patchIndex) const override
    {
        Circle sphere;
        Box box;
        surface.ComputeBounds(GetPatchTileOrigin(patchIndex), GetPatchTileSize(patchIndex), sphere, box);
        return box;
    }
    void Update() override {}

private:
    const TerrainSurface& surface;
    TerrainPatchLayout layout;
};
