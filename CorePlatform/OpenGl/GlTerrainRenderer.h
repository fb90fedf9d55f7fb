// The terrain renderer on OpenGL (stands in for D3D9TerrainRenderer): the patch buffers of the
// world's terrain surface (GlTerrainSurface), the splat texture (GlTerrainSplatTexture), culling of
// whole patches by sphere and then box, drawing with the TerrainSurface shader, and the top-down
// snapshot of the whole terrain. It reads the terrain's data types and nothing of the simulation.
// Main thread only.
#pragma once

#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Type/DynamicVector.h"
#include "CorePlatform/OpenGl/GlTerrainSplatTexture.h"
#include "CorePlatform/OpenGl/GlTerrainSurface.h"

#include <cstdint>

class Gl;
class Shader;
class TerrainLight;
class TerrainRenderMaterials;
class TerrainRenderSurface;

class GlTerrainRenderer final : public TerrainRenderer
{
public:
    GlTerrainRenderer(Gl& gl, const TerrainRenderSurface& terrainSurface, const TerrainLight* terrainLight,
                      TerrainRenderMaterials& terrainMaterials);
    // The patch buffers and the splat texture are released by now (reported by them otherwise).
    ~GlTerrainRenderer() override;

    void CreatePatches() override;
    void DestroyPatches() override;
    void RenderPatches(const TerrainPatchRenderParams& params) override;
    void SaveSnapshot(const char* fileName, const Size& textureSize) override;
    int32_t GetPatchCount() const override { return surface.GetPatchCount(); }
    void BuildVisibility(DynamicVector<int32_t>& visiblePatches, Camera& camera) override;
    bool IsPatchCoordValid(const Point& patchCoord) const override;
    int32_t GetPatchIndexOfTile(const Point& tileCoord) const override;
    Point GetPatchCoordOfTile(const Point& tileCoord) const override;
    int32_t GetPatchIndex(const Point& patchCoord) const override;
    Point GetPatchTileOrigin(int32_t patchIndex) const override;
    Size GetPatchTileSize(int32_t patchIndex) const override;
    Circle GetPatchBoundingSphere(int32_t patchIndex) const override;
    Box GetPatchBoundingBox(int32_t patchIndex) const override;
    void Update() override {}
    void CreateEmptySplatTexture() override { splatTexture.CreateEmpty(); }
    void ReleaseSplatTexture() override { splatTexture.Release(); }
    void LoadSplatTexture(const TerrainPackage& package) override { splatTexture.LoadFromPackage(package); }
    void SaveSplatTexture(const TerrainPackage& package) override { splatTexture.Save(package); }
    bool IsEditable() const override { return isEditable; }
    void SetEditable(bool editable) override;
    void PaintSplat(const Vector3& position, float radius, float feather, float strength, int32_t channel) override;
    void CommitSplatEdits() override { splatTexture.CommitEdits(); }
    void UpdatePatchHeights(const Point& firstTile, const Point& lastTile) override;
    void OnHeightChangingFinished() override;

    // The terrain system's device-change handling.
    void LoseDeviceObjects();
    void ResetDeviceObjects();

    const TerrainRenderSurface& GetTerrainSurface() const { return terrainSurface; }
    const TerrainLight* GetTerrainLight() const { return terrainLight; }
    const GlTerrainSurface& GetSurface() const { return surface; }
    GlTerrainSplatTexture& GetSplatTexture() { return splatTexture; }

private:
    // The splat texture, or the shader's default splat without one.
    void ApplySplatTexture(Shader& shader);
    // Every listed patch, each shared index buffer set only where it changes.
    void DrawPatches(const int32_t* patchIndices, int32_t count);

    const TerrainRenderSurface& terrainSurface;
    const TerrainLight* terrainLight;
    TerrainRenderMaterials& terrainMaterials;
    Gl& gl;
    bool isEditable = false;
    GlTerrainSurface surface;
    GlTerrainSplatTexture splatTexture;
};
