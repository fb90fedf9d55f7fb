#include "Game/Terrain/PropInstance.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainWater.h"
#include "Support/HighmoorMainViewScene.h"
#include "Support/RecordingProfiler.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string FixturePath(const char* name)
{
    return std::string(TestPaths::SourceDir()) + "/Tests/Game/Render/Fixtures/" + name;
}

// Everything a frame needs, made once for the suite: the device with every shader the program
// ships, the shipped data and the started match.
struct FrameSystems
{
    FrameSystems()
        : previousShaders(g_shaderSystem)
    {
        if (!shaders.IsCreated())
            return;
        std::vector<ShaderId> shipped;
        for (int32_t i = 0; i < kShaderIdCount; ++i)
            if (shaders.WriteShippedEffect(static_cast<ShaderId>(i)))
                shipped.push_back(static_cast<ShaderId>(i));
        shaders.SetupWith(ShaderId::TerrainSurface);
        for (ShaderId id : shipped)
            shaders.system->CreateShaderById(id);
        g_shaderSystem = shaders.system.get();
        scene = std::make_unique<HighmoorMainViewScene>(shaders.scoped.GetGl(), Viewport(64, 48, 0.0f, 1.0f),
                                                        HighmoorMainViewScene::Quality());
    }
    ~FrameSystems()
    {
        scene.reset();
        g_shaderSystem = previousShaders;
    }
    FrameSystems(const FrameSystems&) = delete;
    FrameSystems& operator=(const FrameSystems&) = delete;

    ShaderSystem* previousShaders;
    ScopedGlShaders shaders;
    ScopedWorldSystems systems;
    ScopedSettingSystem settings;
    ScopedTempFolder userFolder{true};
    std::unique_ptr<HighmoorMainViewScene> scene;
};

// Highmoor drawn by the main view of a joined client from the match camera into the 64 x 48 back
// buffer, with the sky, water, props and decals, the shadows and the post-processing at their
// default settings.
class MainViewFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { systems = new FrameSystems(); }
    static void TearDownTestSuite()
    {
        delete systems;
        systems = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(systems->scene, nullptr);
        scene = systems->scene.get();
        MainViewCamera& camera = scene->view->GetCamera();
        camera.ApplyMode(true);
    }

    RenderedImage DrawFrame()
    {
        return systems->shaders.scoped.DrawFrame([&] { scene->Render(); });
    }

    static FrameSystems* systems;
    HighmoorMainViewScene* scene = nullptr;
};
FrameSystems* MainViewFrameTest::systems = nullptr;
}

TEST_F(MainViewFrameTest, HighmoorIsDrawnWithItsLightFromTheMatchCamera)
{
    ASSERT_GT(scene->renderer->GetPatchCount(), 0);
    ASSERT_TRUE(scene->systems.shadows.HasShadowTextures());
    const RenderedImage drawn = DrawFrame();
    EXPECT_GT(scene->view->GetVisiblePatches().Count(), 0);
    const RenderedImage reference = RenderedImage::LoadBmp(FixturePath("HighmoorFromTheMatchCamera.bmp"));
    const std::string differences = drawn.Differences(reference, 4);
    if (!differences.empty())
        ADD_FAILURE() << differences << "; drawn: " << drawn.SaveToTemp("HighmoorFromTheMatchCamera-drawn.bmp");
}

TEST_F(MainViewFrameTest, RaisedToTheHorizonTheCameraSeesTheSkyDomeOverTheGround)
{
    ASSERT_NE(scene->client->GetTerrainSky().GetMesh(), nullptr);
    // The dome and its texture loaded without a report.
    const OutputCapture& capture = systems->shaders.capture;
    EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
    EXPECT_EQ(std::count(capture.Asserts().begin(), capture.Asserts().end(),
                         "TextureQualityGroup::IsMeshDiffuseGroup(textureQualityGroup)"),
              0);
    MainViewCamera& camera = scene->view->GetCamera();
    // Five degrees down: the horizon crosses the middle of the view.
    camera.SetYawPitchZoom(camera.GetYaw(), 5.0f, camera.GetZoom());
    const RenderedImage drawn = DrawFrame();
    for (int32_t x = 0; x < 64; x += 9)
    {
        // The dome's pale blue haze, textured: the untextured dome would be white.
        const uint32_t sky = drawn.RgbAt(x, 2);
        const uint32_t red = sky >> 16 & 0xFF;
        const uint32_t blue = sky & 0xFF;
        EXPECT_GT(blue, red + 16) << x << " " << drawn.SaveToTemp("HighmoorSky-drawn.bmp");
        EXPECT_GT(red, 0x80u) << x;
        // The dark ground below the horizon.
        EXPECT_LT(drawn.RgbAt(x, 45) & 0xFF, 0x60u) << x;
    }
}

TEST_F(MainViewFrameTest, AFrameAfterTheFirstAllocatesNothingOfItsOwn)
{
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    DrawFrame();
    uint64_t own = 0;
    systems->shaders.scoped.DrawFrame([&] {
        // The driver's allocations for the draws are its own bookkeeping, not the frame's.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        scene->Render();
        own = count.Count();
    });
    EXPECT_EQ(own, 0u);
}

TEST_F(MainViewFrameTest, AboveAPondTheWaterIsDrawnAmongTheProps)
{
    // The joined client read the map's props, decals and water and bound them to its libraries.
    TestWorldClient& client = *scene->client;
    ASSERT_NE(client.GetTerrainWater().GetWaterDef(), nullptr);
    ASSERT_NE(client.GetTerrainDecals(), nullptr);
    EXPECT_GT(client.GetTerrainDecals()->GetStaticInstances().Count(), 0);
    const PropInstance* pond = nullptr;
    for (const PropInstance& placement : client.GetTerrainProps().GetStaticInstances())
        if (placement.renderWithWater && pond == nullptr)
            pond = &placement;
    ASSERT_NE(pond, nullptr);
    MainViewCamera& camera = scene->view->GetCamera();
    camera.SetFocusPosition(Vector3(pond->position.x, 0.0f, pond->position.y));
    const RenderedImage drawn = DrawFrame();
    // The ground and the trees about the pond are green and brown; the water under the sky's
    // reflection is blue-grey, where the ground lies below its surface (a few dozen pixels).
    int32_t waterPixels = 0;
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x)
        {
            const uint32_t rgb = drawn.RgbAt(x, y);
            const uint32_t red = rgb >> 16 & 0xFF;
            const uint32_t green = rgb >> 8 & 0xFF;
            const uint32_t blue = rgb & 0xFF;
            waterPixels += blue > red + 16 && blue > green ? 1 : 0;
        }
    EXPECT_GE(waterPixels, 40) << drawn.SaveToTemp("HighmoorPond-drawn.bmp");
}

TEST_F(MainViewFrameTest, AJoiningClientAttachesItsTerrainObjectsInTheirOrder)
{
    // The scene is made again while the profiler records, so that the joining client's loading is seen.
    systems->scene.reset();
    RecordingProfiler profiler;
    ASSERT_TRUE(profiler.IsConnected());
    systems->scene = std::make_unique<HighmoorMainViewScene>(
        systems->shaders.scoped.GetGl(), Viewport(64, 48, 0.0f, 1.0f), HighmoorMainViewScene::Quality());
    // The decals go last, after the props whose surfaces they may lie on.
    EXPECT_EQ(profiler.ZonesEndingIn("::LibraryAttach"),
              (std::vector<std::string>{"TerrainLight::LibraryAttach", "TerrainSky::LibraryAttach",
                                        "TerrainWater::LibraryAttach", "TerrainProps::LibraryAttach",
                                        "TerrainMaterials::LibraryAttach", "TerrainDecals::LibraryAttach"}));
}
