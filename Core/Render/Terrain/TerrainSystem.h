// The registry of terrain renderers, one global g_terrainSystem made by the render layer at start-up
// (null in a process that does not draw): it makes and destroys renderers and restores their device
// objects when the device is lost and reset. Set up right after "Setup:TerrainSystem", before the
// terrain libraries; torn down right after them.
#pragma once

class TerrainLight;
class TerrainRenderMaterials;
class TerrainRenderer;
class TerrainRenderSurface;

class TerrainSystem
{
public:
    TerrainSystem() = default;
    // Every renderer destroyed by now (reported otherwise).
    virtual ~TerrainSystem() = default;
    TerrainSystem(const TerrainSystem&) = delete;
    TerrainSystem& operator=(const TerrainSystem&) = delete;

    // A renderer of the surface, drawn with the light (none until the terrain has one) and the
    // materials; all three must outlive it.
    virtual TerrainRenderer* CreateTerrainRenderer(const TerrainRenderSurface& terrainSurface,
                                                   const TerrainLight* terrainLight,
                                                   TerrainRenderMaterials& terrainMaterials) = 0;
    // Null is ignored.
    virtual void DestroyTerrainRenderer(TerrainRenderer* renderer) = 0;
    virtual void Setup() = 0;
    virtual void Teardown() = 0;
};

extern TerrainSystem* g_terrainSystem;
