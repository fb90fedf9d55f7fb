// The renderer of a map's ground, one per world client: it cuts the tile grid into patches of
// 16 x 16 tiles with their buffers, finds the patches a camera sees, draws them with the terrain
// shader and owns the splat texture that weighs the five materials at each point of the map. The
// platform's render layer implements it; the terrain system makes and restores renderers. Patch
// coordinates count patches, patch indices are x + y x columns, tile coordinates are (x, z).
#pragma once

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Camera;
class TerrainPackage;
struct TerrainPatchRenderParams;

class TerrainRenderer
{
public:
    TerrainRenderer() = default;
    virtual ~TerrainRenderer() = default;
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    // Lays out the patches of the terrain surface's tile counts and makes their buffers.
    virtual void CreatePatches() = 0;
    // Releases every patch buffer, leaves no patch and forgets the splat texture's file.
    virtual void DestroyPatches() = 0;
    virtual void RenderPatches(const TerrainPatchRenderParams& params) = 0;
    // A top-down picture of the whole terrain of textureSize pixels into a TGA file at fileName.
    virtual void SaveSnapshot(const char* fileName, const Size& textureSize) = 0;
    virtual int32_t GetPatchCount() const = 0;
    // The patches whose bounds the camera's frustum does not leave out, grouped by shared index
    // buffer and in index order within a group, into visiblePatches (its count set first).
    virtual void BuildVisibility(DynamicVector<int32_t>& visiblePatches, Camera& camera) = 0;
    virtual bool IsPatchCoordValid(const Point& patchCoord) const = 0;
    // The patch coordinate is checked ("IsGridCoordValid(gridSize, coord)").
    virtual int32_t GetPatchIndexOfTile(const Point& tileCoord) const = 0;
    virtual Point GetPatchCoordOfTile(const Point& tileCoord) const = 0;
    virtual int32_t GetPatchIndex(const Point& patchCoord) const = 0;
    virtual Point GetPatchTileOrigin(int32_t patchIndex) const = 0;
    virtual Size GetPatchTileSize(int32_t patchIndex) const = 0;
    virtual Circle GetPatchBoundingSphere(int32_t patchIndex) const = 0;
    virtual Box GetPatchBoundingBox(int32_t patchIndex) const = 0;
    // Once a frame, after BuildVisibility and the terrain's shader parameters.
    virtual void Update() = 0;
    // A new splat texture of 1024 x 1024 texels of weight 0.
    virtual void CreateEmptySplatTexture() = 0;
    virtual void ReleaseSplatTexture() = 0;
    // The package's "terrainSplat.terrainSplat".
    virtual void LoadSplatTexture(const TerrainPackage& package) = 0;
    // A DDS file at the item's path; only a package in a local folder has one.
    virtual void SaveSplatTexture(const TerrainPackage& package) = 0;
    virtual bool IsEditable() const = 0;
    // An editable renderer keeps a copy of the splat texture that PaintSplat changes.
    virtual void SetEditable(bool editable) = 0;
    // Applies the splat weight rule of channel (0 erases, 1 to 4 add) to every texel under a brush of
    // radius at position, with its brush weight as the amount; the texture shows it at CommitSplatEdits.
    virtual void PaintSplat(const Vector3& position, float radius, float feather, float strength, int32_t channel) = 0;
    virtual void CommitSplatEdits() = 0;
    // Rebuilds the vertices and bounds of the patches holding the tiles firstTile to lastTile.
    virtual void UpdatePatchHeights(const Point& firstTile, const Point& lastTile) = 0;
    virtual void OnHeightChangingFinished() = 0;
};
