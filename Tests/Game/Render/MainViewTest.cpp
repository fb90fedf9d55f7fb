#include "Game/Render/MainView.h"

#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/SceneRenderer.h"
#include "Core/Render/ShadowRenderer.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Viewport.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientHud.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingProfiler.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/RecordingTerrainRenderer.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedTestClock.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The effects and the ground renderer a drawing client has, given by the test.
class DrawingWorldClient : public FakeMatchClient
{
public:
    TerrainRenderer* GetTerrainRenderer() const override { return terrainRenderer; }
    EffectSystem* GetEffectSystem() const override { return effects; }

    TerrainRenderer* terrainRenderer = nullptr;
    EffectSystem* effects = nullptr;
};

// Shadow maps that ask the view for its blockers, then its receivers, as the render layer's do.
class RecordingShadows final : public Shadows
{
public:
    explicit RecordingShadows(Strings& log_)
        : log(log_)
    {
    }
    void UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp, const Vector3& lightDirection,
                         ShadowRenderer& renderer, float, float) override
    {
        UpdateShadowMap(viewCamera, unused, lightUp, lightDirection, renderer);
    }
    void UpdateShadowMap(const Camera& viewCamera, float, const Vector3&, const Vector3& lightDirection,
                         ShadowRenderer& renderer) override
    {
        log.push_back("UpdateShadowMap");
        sentLightDirection = lightDirection;
        Camera shadowCamera;
        renderer.RenderShadowBlockers(shadowCamera);
        renderer.RenderShadowReceivers(viewCamera);
    }
    void ClearShadowReceiveTexture() override {}
    void RenderShadowBlockTextureDebug(const Rect&, const Color&) override {}
    void RenderShadowReceiveTextureDebug(const Rect&, const Color&) override {}
    void GetShadowCamera(Camera&) const override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}

    Vector3 sentLightDirection;

private:
    void SetupImplementation() override {}

    Strings& log;
};

// A post-processing that runs the scene renderer's plain or water path as the render layer's does:
// the water path whenever water is forced, with the forced water description.
class RecordingPostProcess final : public PostProcess
{
public:
    explicit RecordingPostProcess(Strings& log_)
        : log(log_)
    {
    }
    void RenderFinalComposition(float desaturatePercent, const Rect*) override
    {
        RenderFinalComposition(desaturatePercent);
    }
    void RenderFinalComposition(float desaturatePercent) override
    {
        log.push_back("FinalComposition " + std::to_string(desaturatePercent));
    }
    void RenderScene(SceneRenderer& sceneRenderer, const Camera& camera) override
    {
        const MeshRenderParams water = sceneRenderer.GetWaterInfo();
        if (forcedWater.hasWater)
        {
            Camera reflection = camera;
            sceneRenderer.RenderDepthPosition();
            sceneRenderer.RenderReflection(ShaderTechnique::Render, forcedWater, reflection);
            sceneRenderer.RenderScenePreWater(ShaderTechnique::RenderBelowClipHeight, forcedWater);
            log.push_back("Water");
            sceneRenderer.RenderWater(forcedWater);
            sceneRenderer.RenderScenePostWater(ShaderTechnique::RenderAboveClipHeight);
        }
        else
        {
            observedWater = water;
            sceneRenderer.RenderScene(ShaderTechnique::Render);
        }
        RenderFinalComposition(sceneRenderer.GetDesaturatePercent());
    }
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}

    MeshRenderParams forcedWater;
    MeshRenderParams observedWater;

private:
    void SetupImplementation() override {}

    Strings& log;
};

// A HUD that notes in the view's log when the main view has its pings seen and drawn.
class RecordingHud final : public WorldClientHud
{
public:
    explicit RecordingHud(Strings& log_)
        : log(log_)
    {
    }
    void Update(float) override {}
    void LoadRenderData() override {}
    void AttachToWorld(World&) override {}
    void DetachFromWorld() override {}
    void ClearEventLog() override {}
    void OnWorldClientTeardown() override {}
    void RenderUpdatePings(Camera&) override { log.push_back("RenderUpdatePings"); }
    void RenderMainViewPings(const MainViewRenderParams&, Camera&, PingRenderCategory category) override
    {
        log.push_back(std::string("Pings ") + ToString(category));
    }
    void ReceivePing(Entity&, WorldPingType, Entity*, const Vector3&) override {}
    void RemovePingsOfUnit(const Entity&) override {}

private:
    Strings& log;
};

// A cursor action that notes its drawing in the view's log.
class LoggingCursorAction final : public FakeCursorAction
{
public:
    explicit LoggingCursorAction(Strings& log_)
        : log(log_)
    {
    }
    void RenderBeforeMeshes() override { log.push_back("CursorAction BeforeMeshes"); }
    void RenderAfterMeshes(MainView&) override { log.push_back("CursorAction AfterMeshes"); }

private:
    Strings& log;
};

// One Highmoor world for the suite; each test has its own client, view, recording renderers and
// clock.
class MainViewTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SharedHighmoorWorld::Start(); }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    MainViewTest()
    {
        World& world = SharedHighmoorWorld::Get();
        savedTick = world.GetTick();
        client.world = &world;
        client.isGameStarted = true;
        client.terrainRenderer = &terrain;
        client.effects = &effects;
        view.GetCamera().viewport = Viewport(64, 48, 0.0f, 1.0f);
    }
    ~MainViewTest() override { SharedHighmoorWorld::Get().SetTick(savedTick); }

    void SetTick(int32_t tick) { SharedHighmoorWorld::Get().SetTick(tick); }

    // Renders one frame after ms milliseconds of real time.
    void Frame(uint32_t milliseconds)
    {
        clock.Advance(milliseconds);
        view.RenderUpdate(MainViewRenderParams());
    }

    ScopedTestClock clock;
    Strings log;
    // Outlives the client, which may tell it the match ended.
    RecordingHud hud{log};
    RecordingTerrainRenderer terrain{log};
    EffectSystem effects;
    DrawingWorldClient client;
    MainView view{client};
    int32_t savedTick = 0;
};
}

TEST_F(MainViewTest, TheClocksRunWithRealTimeNeverAheadOfTheNewestTickNorFurtherBehindThanTheirLag)
{
    // The first frame has no delta: each clock stands at its lag behind the newest tick.
    SetTick(100);
    Frame(5000);
    EXPECT_FLOAT_EQ(0.95f, view.GetRenderClock(MainView::kSlowClock).current);
    EXPECT_FLOAT_EQ(0.99f, view.GetRenderClock(MainView::kFastClock).current);
    EXPECT_EQ(1, view.GetFrameCount());

    // Real time runs ahead of the simulation: both clocks stop at the newest tick.
    Frame(20);
    EXPECT_FLOAT_EQ(0.97f, view.GetRenderClock(MainView::kSlowClock).current);
    EXPECT_FLOAT_EQ(1.0f, view.GetRenderClock(MainView::kFastClock).current);
    EXPECT_NEAR(0.02f, view.GetRenderTimeElapsed(MainView::kSlowClock), 1e-5f);
    EXPECT_NEAR(0.01f, view.GetRenderTimeElapsed(MainView::kFastClock), 1e-5f);
    Frame(100);
    EXPECT_FLOAT_EQ(1.0f, view.GetRenderClock(MainView::kSlowClock).current);
    EXPECT_FLOAT_EQ(1.0f, view.GetRenderClock(MainView::kFastClock).current);
    EXPECT_EQ(0.0f, view.GetRenderTimeElapsed(MainView::kFastClock));

    // The simulation jumps ahead: each clock is pulled up to its lag behind.
    SetTick(200);
    Frame(10);
    EXPECT_FLOAT_EQ(1.95f, view.GetRenderClock(MainView::kSlowClock).current);
    EXPECT_FLOAT_EQ(1.99f, view.GetRenderClock(MainView::kFastClock).current);
    // Heroes draw by the fast clock, every other unit by the slow one.
    EXPECT_FLOAT_EQ(1.99f, view.GetRenderTime(true));
    EXPECT_FLOAT_EQ(1.95f, view.GetRenderTime(false));
    EXPECT_NEAR(0.99f, view.GetRenderTimeAdvance(true), 1e-5f);

    OutputCapture capture;
    EXPECT_EQ(0.0f, view.GetRenderTimeElapsed(2));
    EXPECT_EQ(Strings{"IsIndexValid(i)"}, capture.Asserts());

    // Between matches the clocks and the frame count start again.
    view.Reset();
    EXPECT_EQ(0, view.GetFrameCount());
    EXPECT_EQ(0.0f, view.GetRenderClock(MainView::kFastClock).current);
}

TEST(MainViewDesaturationTest, TheDeadHerosPictureGreysOverASecondAndComesBackBeforeTheRespawn)
{
    struct Case
    {
        float sinceDeath;
        float respawnLeft;
        float expected;
    };
    const Case cases[] = {{0.0f, 20.0f, 0.0f}, {0.25f, 20.0f, 0.25f}, {1.0f, 20.0f, 1.0f}, {6.0f, 20.0f, 1.0f},
                          {6.0f, 1.0f, 1.0f},  {6.0f, 0.4f, 0.4f},    {6.0f, 0.0f, 0.0f},  {-0.5f, 20.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, MainView::DesaturationCurve(c.sinceDeath, c.respawnLeft))
            << c.sinceDeath << " " << c.respawnLeft;
}

TEST_F(MainViewTest, APlainFrameUpdatesTheShadowsThenDrawsTheSceneAndComposesIt)
{
    RecordingShaderSystem shaders;
    RecordingShadows shadows(log);
    RecordingPostProcess post(log);
    ScopedGlobal<Shadows> shadowScope(g_shadows, &shadows);
    ScopedGlobal<PostProcess> postScope(g_postProcess, &post);
    SetTick(300);
    Frame(16);
    EXPECT_EQ(Strings({"BuildVisibility", "Update", "UpdateShadowMap", "BuildVisibility",
                       "RenderPatches RenderShadowReceive", "RenderPatches Render", "FinalComposition 0.000000"}),
              log);
    // No water placement: the view shows no water, and the scene passes clip at nothing.
    EXPECT_FALSE(post.observedWater.hasWater);
    EXPECT_EQ(-1.0f, post.observedWater.clipHeight);
    EXPECT_EQ(nullptr, post.observedWater.waterDef);
    EXPECT_EQ(shaders.GetShader(ShaderId::TerrainSurface), terrain.lastParams.shader);
    EXPECT_EQ(3, terrain.lastParams.visiblePatches->Count());
    EXPECT_EQ(1.0f, terrain.lastParams.guideAlpha);

    // Every shader has the frame's time, fog of war and light.
    for (ShaderId id : {ShaderId::Skybox, ShaderId::Mesh_Static, ShaderId::TerrainSurface})
    {
        RecordingShader& shader = shaders.Get(id);
        EXPECT_FLOAT_EQ(3.0f, shader.floats[ShaderParam::Time]);
        EXPECT_EQ(g_worldConst->terrain.fogOfWarMainViewAlphaMax, shader.floats[ShaderParam::FowAlphaMax]);
        EXPECT_EQ(g_worldConst->terrain.fogOfWarMainViewAlphaScalar, shader.floats[ShaderParam::FowAlphaScalar]);
        EXPECT_EQ(1, shader.SetCount(ShaderParam::LightDirection));
    }
    const Vector3 direction = client.GetMapLight().GetLightDirection();
    EXPECT_EQ(direction.x, shadows.sentLightDirection.x);
    EXPECT_EQ(direction.z, shadows.sentLightDirection.z);
}

TEST_F(MainViewTest, WithWaterTheGroundIsDrawnBelowAndAboveTheClipAndTheShadowsUpdateOnceBeforeTheWater)
{
    RecordingShadows shadows(log);
    RecordingPostProcess post(log);
    ScopedGlobal<Shadows> shadowScope(g_shadows, &shadows);
    ScopedGlobal<PostProcess> postScope(g_postProcess, &post);
    post.forcedWater.hasWater = true;
    post.forcedWater.clipHeight = 2.5f;
    RecordingProfiler profiler;
    ASSERT_TRUE(profiler.IsConnected());
    Frame(16);
    EXPECT_EQ(Strings({"BuildVisibility", "Update", "RenderPatches RenderPosition", "UpdateShadowMap",
                       "BuildVisibility", "RenderPatches RenderShadowReceive", "RenderPatches RenderBelowClipHeight",
                       "Water", "RenderPatches RenderAboveClipHeight", "FinalComposition 0.000000"}),
              log);
    // The units are drawn below the clip and after the water as well as into the shadow maps: a
    // frame with water in view would otherwise show none.
    EXPECT_EQ(4u, profiler.ZonesEndingIn("MainViewEntities::RenderOpaqueMeshes").size());
    EXPECT_EQ(4u, profiler.ZonesEndingIn("MainViewEntities::RenderAlphaBlendMeshes").size());
}

// The HUD's pings are seen before the scene and drawn under the unit meshes (not below the water)
// and around the overlays; the cursor action draws before the unit meshes in each pass that draws
// them and after all meshes.
TEST_F(MainViewTest, TheHudsPingsAndTheCursorActionDrawAtTheirPointsOfThePasses)
{
    RecordingShadows shadows(log);
    RecordingPostProcess post(log);
    ScopedGlobal<Shadows> shadowScope(g_shadows, &shadows);
    ScopedGlobal<PostProcess> postScope(g_postProcess, &post);
    GameInputs inputs{nullptr};
    LoggingCursorAction cursorAction(log);
    inputs.GetTargets().cursorAction = &cursorAction;
    ScopedGlobal<GameInputs> inputsScope(g_gameInputs, &inputs);
    client.SetHud(&hud);
    const Strings after = {"FinalComposition 0.000000", "CursorAction AfterMeshes", "Pings PreMainViewOverlays",
                           "Pings PostMainViewOverlays"};

    Frame(16);
    Strings expected = {"BuildVisibility",      "RenderUpdatePings",   "Update",
                        "UpdateShadowMap",      "BuildVisibility",     "RenderPatches RenderShadowReceive",
                        "RenderPatches Render", "Pings PreUnitMeshes", "CursorAction BeforeMeshes"};
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(expected, log);

    log.clear();
    post.forcedWater.hasWater = true;
    post.forcedWater.clipHeight = 2.5f;
    Frame(16);
    expected = {"BuildVisibility",
                "RenderUpdatePings",
                "Update",
                "RenderPatches RenderPosition",
                "UpdateShadowMap",
                "BuildVisibility",
                "RenderPatches RenderShadowReceive",
                "RenderPatches RenderBelowClipHeight",
                "CursorAction BeforeMeshes",
                "Water",
                "RenderPatches RenderAboveClipHeight",
                "Pings PreUnitMeshes",
                "CursorAction BeforeMeshes"};
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(expected, log);
}

TEST_F(MainViewTest, WithoutRenderLayerPassesOrGroundRendererTheFrameStillDrawsWhatItCan)
{
    // No post-processing: the plain scene goes straight to the target; no shadow maps: no update.
    Frame(16);
    EXPECT_EQ(Strings({"BuildVisibility", "Update", "RenderPatches Render"}), log);

    // No effects, no ground renderer: both reported once, the ground's steps skipped, nothing called
    // through a null.
    log.clear();
    client.effects = nullptr;
    client.terrainRenderer = nullptr;
    OutputCapture capture;
    Frame(16);
    Frame(16);
    const Strings asserts = capture.Asserts();
    EXPECT_EQ(1, std::count(asserts.begin(), asserts.end(), "worldClient->effectSystem != NULL"));
    EXPECT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(Strings(), log);
    EXPECT_EQ(3, view.GetFrameCount());
}

TEST_F(MainViewTest, TheMipMapSwitchTurnsOnlyTheColourPassesIntoTheDebugTechnique)
{
    ScopedMeshSystems meshes;
    meshes.resources.showMipMaps.SetValue(true);
    Camera camera;
    for (ShaderTechnique technique :
         {ShaderTechnique::Render, ShaderTechnique::RenderAboveClipHeight, ShaderTechnique::RenderBelowClipHeight})
    {
        view.RenderTerrainSurfacePatches(technique, camera);
        EXPECT_EQ(ShaderTechnique::RenderDebug, terrain.lastParams.technique) << ToString(technique);
        EXPECT_TRUE(terrain.lastParams.showMipMaps);
    }
    for (ShaderTechnique technique : {ShaderTechnique::RenderPosition, ShaderTechnique::RenderShadowReceive})
    {
        view.RenderTerrainSurfacePatches(technique, camera);
        EXPECT_EQ(technique, terrain.lastParams.technique) << ToString(technique);
        EXPECT_FALSE(terrain.lastParams.showMipMaps);
    }
    EXPECT_EQ(&camera, terrain.lastParams.camera);
}
