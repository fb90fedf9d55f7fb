#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Bitmap24.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Render/MainView.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainRenderer.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
// The client of a drawn match: its effects and its ground renderer on the device.
class FrameWorldClient : public FakeWorldClient
{
public:
    TerrainRenderer* GetTerrainRenderer() const override { return renderer; }
    EffectSystem* GetEffectSystem() const override { return const_cast<EffectSystem*>(&effects); }

    TerrainRenderer* renderer = nullptr;
    EffectSystem effects;
};

template <typename T>
class ScopedLibrary
{
public:
    explicit ScopedLibrary(TerrainLibrary<T>*& global_)
        : global(global_)
        , previous(global_)
    {
        global = &library;
        library.Setup();
    }
    ~ScopedLibrary()
    {
        library.Teardown();
        global = previous;
    }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;

    TerrainLibrary<T> library;

private:
    TerrainLibrary<T>*& global;
    TerrainLibrary<T>* previous;
};

std::string FixturePath(const char* name)
{
    return std::string(TestPaths::SourceDir()) + "/Tests/Game/Render/Fixtures/" + name;
}

// Highmoor as the match client shows it: the shipped map, its materials, splat and light on the
// device's terrain renderer, drawn by the main view from the match camera into the 64 x 48 back
// buffer.
class MainViewFrameTest : public testing::Test
{
protected:
    MainViewFrameTest()
        : previousShaders(g_shaderSystem)
        , previousTextures(g_textureSystem)
    {
    }

    ~MainViewFrameTest() override
    {
        OutputCapture capture;
        client.GetMapLight().LibraryDetach();
        client.GetTerrainMaterials().LibraryDetach();
        if (renderer != nullptr)
        {
            renderer->DestroyPatches();
            renderer->ReleaseSplatTexture();
            terrainSystem->DestroyTerrainRenderer(renderer);
        }
        if (world.IsStateValid())
            world.TeardownState();
        if (world.IsWorldLoaded())
            world.Teardown();
        if (terrainSystem != nullptr)
            terrainSystem->Teardown();
        if (textures != nullptr)
        {
            textures->Teardown();
            textures->DestroyAllTextures();
        }
        g_textureSystem = previousTextures;
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::TerrainSurface));
        shaders.SetupWith(ShaderId::TerrainSurface);
        g_shaderSystem = shaders.system.get();
        // The shipped data from here on: the map, its libraries and textures.
        textures = std::make_unique<GlTextureSystem>(shaders.scoped.GetGl());
        g_textureSystem = textures.get();
        textures->Setup();
        terrainSystem = std::make_unique<GlTerrainSystem>(shaders.scoped.GetGl());
        terrainSystem->Setup();
        renderer = terrainSystem->CreateTerrainRenderer(world.GetTerrainSurface(), &client.GetMapLight(),
                                                        client.GetTerrainMaterials());
        client.renderer = renderer;
        client.world = &world;
        client.isGameStarted = true;
        world.SetWorldClient(&client, &events);
        HighmoorMatch::StartMatch(world);
        client.GetMapLight().LibraryAttach();
        client.GetTerrainMaterials().LibraryAttach();
        client.GetTerrainMaterials().EnsureTexturesLoaded();
        // Noon, as the day begins.
        client.GetMapLight().ApplyLight("Noon", "Noon", 0.0f);
        MainViewCamera& camera = view.GetCamera();
        camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
        view.SetCameraMode(WorldClientMainView::CameraMode::Free);
        view.ResetCamera(true);
    }

    ScopedGlShaders shaders;
    ScopedWorldSystems systems;
    ScopedTempFolder userFolder{true};
    ScopedLibrary<TerrainMaterialDef> materials{g_terrainMaterialLibrary};
    ScopedLibrary<TerrainLightDef> lights{g_terrainLightLibrary};
    std::unique_ptr<GlTextureSystem> textures;
    std::unique_ptr<GlTerrainSystem> terrainSystem;
    TerrainRenderer* renderer = nullptr;
    EventCapture events;
    FrameWorldClient client;
    World world{"Client"};
    MainView view{client};

private:
    ShaderSystem* previousShaders;
    TextureSystem* previousTextures;
};
}

TEST_F(MainViewFrameTest, HighmoorIsDrawnWithItsLightFromTheMatchCamera)
{
    ASSERT_GT(renderer->GetPatchCount(), 0);
    const RenderedImage drawn = shaders.scoped.DrawFrame([&] { view.RenderUpdate(MainViewRenderParams()); });
    EXPECT_GT(view.GetVisiblePatches().Count(), 0);
    const RenderedImage reference = RenderedImage::LoadBmp(FixturePath("HighmoorFromTheMatchCamera.bmp"));
    const std::string differences = drawn.Differences(reference, 4);
    if (!differences.empty())
    {
        // The picture drawn, to look at beside the reference.
        Bitmap24 picture;
        picture.Create(drawn.size.width, drawn.size.height);
        picture.CopyRgba(drawn.pixels.data(), drawn.size, 0, 0);
        // Outside the test's folders, which go with the test.
        const std::string path =
            (std::filesystem::temp_directory_path() / "HighmoorFromTheMatchCamera-drawn.bmp").string();
        picture.Save(path.c_str());
        ADD_FAILURE() << differences << "; drawn: " << path;
    }
}
