// Highmoor as a match client shows it, for the main view's frame test and benchmark: the shipped map
// started in a client world, its materials, splat, light ("Noon", as the day begins) and sky on the
// device's terrain renderer and mesh resources, the shadows and the post-processing at the settings
// they are given, and the main view with the match camera over the back buffer. The caller owns the
// device, its shader system (made with the shaders listed in kShaders) and the shipped data folder,
// the world and entity layers and a setting system; each global the scene sets is restored after.
// Main thread only.
#pragma once

#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Viewport.h"
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlPostProcess.h"
#include "CorePlatform/OpenGl/GlShadows.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Render/MainView.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainRenderer.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"

#include <memory>

// The client of a drawn match: its effects and its ground renderer on the device.
class FrameWorldClient : public FakeWorldClient
{
public:
    TerrainRenderer* GetTerrainRenderer() const override { return renderer; }
    EffectSystem* GetEffectSystem() const override { return const_cast<EffectSystem*>(&effects); }

    TerrainRenderer* renderer = nullptr;
    EffectSystem effects;
};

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

class HighmoorMainViewScene
{
public:
    // The shaders a frame of the scene draws with.
    static constexpr ShaderId kShaders[] = {ShaderId::TerrainSurface, ShaderId::Skybox, ShaderId::PostProcessFilters,
                                            ShaderId::PostProcessFinal};

    // Shadows, water and anti-aliasing as the settings say (the defaults unless changed): each
    // quality 0 switches its pass off.
    struct Quality
    {
        int32_t shadowQuality = 4;
        int32_t shadowTextureSize = 2048;
        int32_t waterQuality = 4;
        bool isAntiAliasingEnabled = true;
    };

    HighmoorMainViewScene(Gl& gl, const Viewport& viewport, const Quality& quality)
        : previousTextures(g_textureSystem)
        , previousAnimations(g_meshAnimationSystem)
        , previousMeshResources(g_meshResourceSystem)
        , previousMeshes(g_meshSystem)
        , previousShadows(g_shadows)
        , previousPostProcess(g_postProcess)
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
        shadows.shadowQuality.SetValue(quality.shadowQuality);
        shadows.shadowTextureSize.SetValue(quality.shadowTextureSize);
        postProcess.waterQuality.SetValue(quality.waterQuality);
        postProcess.isAntiAliasingEnabled.SetValue(quality.isAntiAliasingEnabled);
        shadows.Setup();
        postProcess.Setup();
        terrainSystem.Setup();
        renderer = terrainSystem.CreateTerrainRenderer(world.GetTerrainSurface(), &client.GetMapLight(),
                                                       client.GetTerrainMaterials());
        client.renderer = renderer;
        client.world = &world;
        client.isGameStarted = true;
        world.SetWorldClient(&client, &events);
        // The units count their frames by the view's, as the presenting client has them.
        world.SetUnitRenderClock(&view);
        {
            OutputCapture quiet;
            world.LoadWorld(kGameModeId);
            PlayerSlots seats;
            seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
            world.StartNewGame(31, seats, DebugWorldState(), kGameModeId);
        }
        client.GetMapLight().LibraryAttach();
        client.GetTerrainSky().LibraryAttach();
        // As the client's loading preloads them: the sky's textures made now, not at their first draw.
        client.GetTerrainSky().PreloadMeshResources();
        client.GetTerrainMaterials().LibraryAttach();
        client.GetTerrainMaterials().EnsureTexturesLoaded();
        client.GetMapLight().ApplyLight("Noon", "Noon", 0.0f);
        MainViewCamera& camera = view.GetCamera();
        camera.viewport = viewport;
        view.SetCameraMode(WorldClientMainView::CameraMode::Free);
        view.ResetCamera(true);
    }

    ~HighmoorMainViewScene()
    {
        OutputCapture quiet;
        client.GetTerrainSky().LibraryDetach();
        client.GetMapLight().LibraryDetach();
        client.GetTerrainMaterials().LibraryDetach();
        if (renderer != nullptr)
        {
            renderer->DestroyPatches();
            renderer->ReleaseSplatTexture();
            terrainSystem.DestroyTerrainRenderer(renderer);
        }
        if (world.IsStateValid())
            world.TeardownState();
        if (world.IsWorldLoaded())
            world.Teardown();
        terrainSystem.Teardown();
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

    HighmoorMainViewScene(const HighmoorMainViewScene&) = delete;
    HighmoorMainViewScene& operator=(const HighmoorMainViewScene&) = delete;

    // One frame of the main view, inside the device's scene.
    void Render() { view.RenderUpdate(MainViewRenderParams()); }

    static constexpr const char* kGameModeId = "Highmoor_Open";

private:
    TextureSystem* previousTextures;
    MeshAnimationSystem* previousAnimations;
    MeshResourceSystem* previousMeshResources;
    MeshSystem* previousMeshes;
    Shadows* previousShadows;
    PostProcess* previousPostProcess;

public:
    ScopedTerrainLibrary<TerrainMaterialDef> materials{g_terrainMaterialLibrary};
    ScopedTerrainLibrary<TerrainLightDef> lights{g_terrainLightLibrary};
    ScopedTerrainLibrary<TerrainSkyDef> skies{g_terrainSkyLibrary};
    GlTextureSystem textures;
    MeshAnimationSystem animations;
    GlMeshResourceSystem meshResources;
    MeshSystem meshes;
    GlShadows shadows;
    GlPostProcess postProcess;
    GlTerrainSystem terrainSystem;
    TerrainRenderer* renderer = nullptr;
    EventCapture events;
    FrameWorldClient client;
    World world{"Client"};
    MainView view{client};
};
