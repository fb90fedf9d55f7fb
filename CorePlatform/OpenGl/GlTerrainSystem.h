// The terrain system on OpenGL (stands in for D3D9TerrainSystem): it makes GlTerrainRenderers and,
// as a device-change callback of the Gl owner, releases their patch buffers and splat textures when
// the device is lost and makes them again at the reset.
#pragma once

#include "Core/Render/Terrain/TerrainSystem.h"
#include "Core/Type/DynamicVector.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"

class Gl;
class GlTerrainRenderer;

class GlTerrainSystem final : public TerrainSystem, private GlDeviceChangeCallback
{
public:
    explicit GlTerrainSystem(Gl& gl);
    // Every renderer destroyed by now ("renderers.Count() == 0").
    ~GlTerrainSystem() override;

    TerrainRenderer* CreateTerrainRenderer(const TerrainRenderSurface& terrainSurface, const TerrainLight* terrainLight,
                                           TerrainRenderMaterials& terrainMaterials) override;
    void DestroyTerrainRenderer(TerrainRenderer* renderer) override;
    // Joins the device-change list.
    void Setup() override;
    // Leaves the list; when it was in it and a device exists, loses and destroys its device objects.
    void Teardown() override;

    int32_t GetRendererCount() const { return renderers.Count(); }

private:
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;

    Gl& gl;
    bool isRegistered = false;
    DynamicVector<GlTerrainRenderer*> renderers;
};
