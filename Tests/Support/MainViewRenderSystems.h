// The render systems a match client's main view draws with on OpenGL, as the program makes them:
// the terrain libraries of the shipped data, the texture, mesh animation, mesh resource and mesh
// systems, the shadows and the post-processing at the quality given (the settings as loaded, a
// fresh start's defaults, without one), and the terrain system, each installed as its global and
// the previous one restored after. The caller owns the device, its shader system, the shipped data
// folder and a setting system. Main thread only.
#pragma once

#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Terrain/TerrainSystem.h"
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlPostProcess.h"
#include "CorePlatform/OpenGl/GlShadows.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Terrain/TerrainLibraries.h"

#include <cstdint>

// A terrain library of the shipped data as the global of its kind while the scope lives.
template <typename T>
class ScopedTerrainLibrary
{
public:
    explicit ScopedTerrainLibrary(TerrainLibrary<T>*& global_)
        : global(global_)
        , previous(global_)
    {
        global = &library;
        library.Setup();
    }
    ~ScopedTerrainLibrary()
    {
        library.Teardown();
        global = previous;
    }
    ScopedTerrainLibrary(const ScopedTerrainLibrary&) = delete;
    ScopedTerrainLibrary& operator=(const ScopedTerrainLibrary&) = delete;

    TerrainLibrary<T> library;

private:
    TerrainLibrary<T>*& global;
    TerrainLibrary<T>* previous;
};

class MainViewRenderSystems
{
public:
    // Shadows, water and anti-aliasing as the settings say (the defaults unless changed): each
    // quality 0 switches its pass off.
    struct Quality
    {
        int32_t shadowQuality = 4;
        int32_t shadowTextureSize = 2048;
        int32_t waterQuality = 4;
        bool isAntiAliasingEnabled = true;
    };

    // With quality null the settings stay as loaded.
    MainViewRenderSystems(Gl& gl, const Quality* quality)
        : previousTextures(g_textureSystem)
        , previousAnimations(g_meshAnimationSystem)
        , previousMeshResources(g_meshResourceSystem)
        , previousMeshes(g_meshSystem)
        , previousShadows(g_shadows)
        , previousPostProcess(g_postProcess)
        , previousTerrainSystem(g_terrainSystem)
        , textures(gl)
        , meshResources(gl)
        , shadows(gl)
        , postProcess(gl)
        , terrainSystem(gl)
    {
        g_textureSystem = &textures;
        textures.Setup();
        g_meshAnimationSystem = &animations;
        g_meshResourceSystem = &meshResources;
        g_meshSystem = &meshes;
        meshResources.Setup();
        meshes.Setup();
        g_shadows = &shadows;
        g_postProcess = &postProcess;
        shadows.LoadSettings();
        postProcess.LoadSettings();
        // As the settings files would set them, before the systems make their targets.
        if (quality != nullptr)
        {
            shadows.shadowQuality.SetValue(quality->shadowQuality);
            shadows.shadowTextureSize.SetValue(quality->shadowTextureSize);
            postProcess.waterQuality.SetValue(quality->waterQuality);
            postProcess.isAntiAliasingEnabled.SetValue(quality->isAntiAliasingEnabled);
        }
        shadows.Setup();
        postProcess.Setup();
        g_terrainSystem = &terrainSystem;
        terrainSystem.Setup();
    }

    ~MainViewRenderSystems()
    {
        terrainSystem.Teardown();
        g_terrainSystem = previousTerrainSystem;
        postProcess.Teardown();
        postProcess.UnloadSettings();
        shadows.Teardown();
        shadows.UnloadSettings();
        meshes.Teardown();
        meshResources.Teardown();
        animations.Teardown();
        textures.Teardown();
        textures.DestroyAllTextures();
        g_postProcess = previousPostProcess;
        g_shadows = previousShadows;
        g_meshSystem = previousMeshes;
        g_meshResourceSystem = previousMeshResources;
        g_meshAnimationSystem = previousAnimations;
        g_textureSystem = previousTextures;
    }

    MainViewRenderSystems(const MainViewRenderSystems&) = delete;
    MainViewRenderSystems& operator=(const MainViewRenderSystems&) = delete;

private:
    TextureSystem* previousTextures;
    MeshAnimationSystem* previousAnimations;
    MeshResourceSystem* previousMeshResources;
    MeshSystem* previousMeshes;
    Shadows* previousShadows;
    PostProcess* previousPostProcess;
    TerrainSystem* previousTerrainSystem;

public:
    ScopedTerrainLibrary<TerrainMaterialDef> materials{g_terrainMaterialLibrary};
    ScopedTerrainLibrary<TerrainLightDef> lights{g_terrainLightLibrary};
    ScopedTerrainLibrary<TerrainSkyDef> skies{g_terrainSkyLibrary};
    ScopedTerrainLibrary<TerrainWaterDef> waters{g_terrainWaterLibrary};
    ScopedTerrainLibrary<TerrainPropDef> props{g_terrainPropLibrary};
    ScopedTerrainLibrary<TerrainDecalDef> decals{g_terrainDecalLibrary};
    GlTextureSystem textures;
    MeshAnimationSystem animations;
    GlMeshResourceSystem meshResources;
    MeshSystem meshes;
    GlShadows shadows;
    GlPostProcess postProcess;
    GlTerrainSystem terrainSystem;
};
