/*
 * Draws a frame of the match and keeps the view's state between frames: camera, visible entities,
 * overlays, floating texts and render clocks. RenderUpdate drives a frame: it advances the clocks,
 * works out what is visible, sets shader parameters, draws the scene and then drops the per-frame
 * lists. The scene goes through MainViewSceneRenderer, and the pass methods below draw its parts.
 * They share visiblePatches, frameCount and the camera, so they rely on the preparation
 * RenderUpdate has done. Missing optional systems, such as effects, HUD or terrain renderer, cause
 * their steps to be skipped.
 */
#include "Game/Render/MainView.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Outlines/Outlines.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Terrain/TerrainPatchRenderParams.h"
#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/TerrainOverlayTexture.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputTargets.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainViewOutlineRenderer.h"
#include "Game/Render/MainViewSceneRenderer.h"
#include "Game/Render/MainViewShadowRenderer.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientHud.h"

namespace
{
// The terrain-overlay debug modes of "EnabledTerrainOverlay".
constexpr int32_t kOverlaySplat = 1;
constexpr int32_t kOverlaySplatSpecular = 2;
constexpr int32_t kOverlayGuide = 3;

// The props show their day placements with no day-and-night state and by day, their night ones by
// night.
bool IsDayForProps(WorldDayNightState state)
{
    if (state == WorldDayNightState::Invalid || state == WorldDayNightState::Day)
        return true;
    ASSERT_AS(state == WorldDayNightState::Night, "false");
    return false;
}

}

MainView::MainView(WorldClient& worldClient_)
    : worldClient(worldClient_)
    , camera(&worldClient_, this)
    , entities(worldClient_)
    , overlays(worldClient_, *this)
    , floatingText(*this)
    , debugRendering(*this)
{
    // Runs last, as it clears members that must already be constructed; later resets return to the
    // same state.
    Reset();
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainView)

template <typename Io>
void MainView::Visit(Io& io)
{
    // Only the camera's state is archived; clocks, counters and reports are left out.
    io.Object("camera", camera.State());
}

void MainView::Update(float seconds)
{
    ProfilerScope scope("MainView::Update");
    floatingText.Update(seconds);
}

void MainView::OnTick()
{
}

void MainView::FocusCameraOnPosition(const Vector3& position)
{
    camera.SetFocusPosition(position);
}

void MainView::FocusCameraOnUnit(Entity& unit)
{
    camera.FocusOnUnit(&unit);
}

void MainView::SetCameraMode(CameraMode mode)
{
    // FollowHero locks the camera to the hero; any other value unlocks it.
    camera.SetMode(mode == CameraMode::FollowHero ? MainViewCameraMode::LockedHero : MainViewCameraMode::Unlocked);
}

void MainView::ResetCamera(bool shouldRefocus)
{
    camera.ApplyMode(shouldRefocus);
}

void MainView::Reset()
{
    // Checked before the Clear below, which would otherwise hide units that still have texts.
    ASSERT_AS(floatingText.GetUnitsWithFloatingText().Count() == 0, "unitsWithFloatingText.Count() == 0");
    floatingText.Clear();
    entities.Clear();
    carriedValues[0] = 0.0f;
    carriedValues[1] = 0.0f;
    frameCount = 0;
    for (int32_t i = 0; i < kRenderClockCount; ++i)
        renderClocks[i] = MainViewRenderClock();
    // Zero means that no frame has been timed yet, so the next frame advances the clocks by
    // nothing instead of by the time since the last match.
    lastRealTime = 0.0f;
    // Both reports may be raised once more after a reset.
    hasReportedMissingRenderer = false;
    hasReportedMissingEffects = false;
}

float MainView::GetRenderTimeElapsed(int32_t clockIndex) const
{
    if (!ASSERT_AS(renderClocks.IsIndexValid(clockIndex), "IsIndexValid(i)"))
        return 0.0f;
    const MainViewRenderClock& clock = renderClocks[clockIndex];
    // A clock can step back when the newest tick does, for example with a new world; the elapsed
    // time is then 0, never negative.
    return Max(clock.current - clock.previous, 0.0f);
}

float MainView::GetRenderTime(bool forHeroes) const
{
    return renderClocks[forHeroes ? kFastClock : kSlowClock].current;
}

float MainView::GetRenderTimeAdvance(bool forHeroes) const
{
    return GetRenderTimeElapsed(forHeroes ? kFastClock : kSlowClock);
}

float MainView::GetRenderTime(const Entity& unit) const
{
    // A unit without IUnit counts as no hero and is drawn on the slow clock.
    return GetRenderTime(unit.IUnit() != nullptr && unit.IUnit()->IsHero());
}

float MainView::GetRenderTimeElapsed(const Entity& unit) const
{
    return GetRenderTimeAdvance(unit.IUnit() != nullptr && unit.IUnit()->IsHero());
}

// Each clock runs on real time but is held between the newest tick's time less its lag and that
// time. The frames between two ticks therefore still move smoothly, and a slow frame cannot leave
// a clock far behind.
void MainView::UpdateRenderClocks()
{
    const float now = RealTime::GetSeconds();
    const float delta = lastRealTime > 0.0f ? now - lastRealTime : 0.0f;
    lastRealTime = now;
    const World* world = worldClient.GetWorld();
    const float newestTick = world != nullptr ? static_cast<float>(world->GetTick()) * kSecondsPerTick : 0.0f;
    const float lags[kRenderClockCount] = {kSlowClockLag, kFastClockLag};
    for (int32_t i = 0; i < kRenderClockCount; ++i)
    {
        MainViewRenderClock& clock = renderClocks[i];
        // Saved before the clock moves, since GetRenderTimeElapsed reads the difference of the two
        // as this frame's step.
        clock.previous = clock.current;
        // With a newest tick at 10.0 s and a lag of 0.1 s, a clock at 9.85 and a delta of 0.02
        // reach 9.87 and are lifted to 9.9. From 9.99 the same delta gives 10.01 and is cut to
        // 10.0.
        clock.current = Min(clock.current + delta, newestTick);
        clock.current = Max(clock.current, newestTick - lags[i]);
    }
}

TerrainRenderer* MainView::GetTerrainRendererOrReport()
{
    // May be null: the caller has to test the result, as the report does not stop the frame.
    TerrainRenderer* terrainRenderer = worldClient.GetTerrainRenderer();
    // Its steps are skipped; reported once a match rather than every frame.
    if (terrainRenderer == nullptr && !hasReportedMissingRenderer)
    {
        hasReportedMissingRenderer = true;
        REPORT_ERROR("MainView : the world client has no terrain renderer; the ground is not drawn");
    }
    return terrainRenderer;
}

// The order matters: clocks and camera first, then visibility, then the entities and props that
// depend on them, then shader parameters and drawing. The lists built at the start are only
// emptied at the end, because several passes read them.
void MainView::RenderUpdate(const MainViewRenderParams& params)
{
    ASSERT_AS(worldClient.IsGameStarted(), "worldClient->IsGameStarted()");
    // The effects' own steps (their particles) are skipped without them; reported once a match, as a
    // headless client without effects draws every frame.
    if (worldClient.GetEffectSystem() == nullptr && !hasReportedMissingEffects)
    {
        ASSERT_AS(false, "worldClient->effectSystem != NULL");
        hasReportedMissingEffects = true;
    }
    // ApplyShaderParams and the day-state query below dereference the world, so a frame without
    // one ends here, before the frame is counted or the clocks move.
    if (!ASSERT_AS(worldClient.GetWorld() != nullptr, "worldClient->GetWorld() != NULL"))
        return;
    // The same number goes to the entities' update and to all their draws of this frame.
    ++frameCount;
    UpdateRenderClocks();
    TerrainRenderer* terrainRenderer = GetTerrainRendererOrReport();
    {
        ProfilerScope scope("RenderUpdate");
        // The camera must have its final place before visibility is built from it.
        camera.UpdateFollow();
        if (params.isViewportTiled)
        {
            ASSERT_AS(!camera.isViewportTiled, "!isViewportTiled");
            camera.isViewportTiled = true;
            // The first two values are the tile's coordinates and the last two the tile counts.
            // The camera's transforms were made for the untiled view, so they are marked invalid
            // afterwards.
            camera.tileCoord = Point{params.viewportTile[0], params.viewportTile[1]};
            camera.tileCounts = Size{params.viewportTile[2], params.viewportTile[3]};
            camera.transformsValid = false;
        }
        // Chosen once here, so that the render buckets of the whole frame hold one set of
        // placements.
        const bool isDay = IsDayForProps(worldClient.GetWorld()->GetDayNightState());
        if (terrainRenderer != nullptr)
            terrainRenderer->BuildVisibility(visiblePatches, camera);
        entities.Update(frameCount, params.timeElapsed, camera, params.isCursorOverView);
        if (WorldClientHud* hud = worldClient.GetHud())
            hud->RenderUpdatePings(camera);
        worldClient.GetDetectOverlay().UpdateOverlay(params.timeElapsed);
        // Needs the patches found above; FlushRenderBuckets ends the life of these buckets at the
        // end of the frame.
        worldClient.GetTerrainProps().BuildRenderBuckets(camera, visiblePatches, isDay);
    }
    {
        ProfilerScope scope("ApplyShaderParams");
        ApplyShaderParams();
        if (terrainRenderer != nullptr)
            terrainRenderer->Update();
    }
    {
        ProfilerScope scope("RenderScene");
        RenderScene(params);
    }
    {
        ProfilerScope scope("debugRendering");
        debugRendering.Render(camera);
    }
    {
        ProfilerScope scope("PostRender");
        // Undoes the tile set at the start. The camera stays with the view, so a tile left on
        // would carry into later use and fail the assert of the next tiled frame.
        if (params.isViewportTiled)
        {
            ASSERT_AS(camera.isViewportTiled, "isViewportTiled");
            camera.isViewportTiled = false;
            camera.tileCoord = Point{0, 0};
            camera.tileCounts = Size{0, 0};
            camera.transformsValid = false;
        }
        // Only now, as the scene and shadow passes draw from these groups and buckets.
        entities.ClearRenderGroups();
        worldClient.GetTerrainProps().FlushRenderBuckets();
    }
}

void MainView::ApplyShaderParams()
{
    // Not tested for null: RenderUpdate returns before this call when there is no world.
    World& world = *worldClient.GetWorld();
    world.GetTerrainSurface().ApplyShaderParams();
    worldClient.GetMapLight().ApplyShaderParams();
    Texture* const fowTexture = worldClient.GetDetectOverlay().GetTexture();
    // Without the constants both fog values are 0.
    const float fowAlphaMax = g_worldConst != nullptr ? g_worldConst->terrain.fogOfWarMainViewAlphaMax : 0.0f;
    const float fowAlphaScalar = g_worldConst != nullptr ? g_worldConst->terrain.fogOfWarMainViewAlphaScalar : 0.0f;
    // Taken from the tick, not from a render clock, so the shaders' time moves in whole ticks and
    // stands still when the ticks do.
    const float time = static_cast<float>(world.GetTick()) * kSecondsPerTick;
    ForEachShader([&](Shader& shader) {
        shader.SetTexture(ShaderParam::FowTexture, fowTexture);
        shader.SetFloat(ShaderParam::FowAlphaMax, fowAlphaMax);
        shader.SetFloat(ShaderParam::FowAlphaScalar, fowAlphaScalar);
        shader.SetFloat(ShaderParam::Time, time);
    });
    Entity* hero = worldClient.GetActivePlayer().HeroUnit();
    Shader* grass = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Mesh_GrassSSS) : nullptr;
    // The grass values need a hero on the field. Without one the grass shader keeps what it was
    // last given, while the parameters above are already set.
    if (hero == nullptr || hero->IUnit() == nullptr || grass == nullptr || g_worldConst == nullptr)
        return;
    const Vector3 position = hero->IUnit()->basis.GetRenderBasis().position;
    Vector3 towardCamera = camera.GetPosition() - position;
    // Made unit length so that the offset is a plain distance: with an offset of 2 and the camera
    // straight above, the reveal position lies 2 units above the hero.
    towardCamera.Normalize();
    const RenderConstData& render = g_worldConst->render;
    grass->SetVector3(ShaderParam::GrassRevealPosition, position + towardCamera * render.grassRevealPositionOffset);
    grass->SetFloat(ShaderParam::GrassAlpha, render.grassAlphaForRevealPosition);
    grass->SetFloat(ShaderParam::GrassAlphaLerpStartDistance, render.grassAlphaLerpStartDistance);
}

// Draws from back to front: the world, the cursor action, the outlines, then pings and overlays,
// the player names and finally the floating texts over them all.
void MainView::RenderScene(const MainViewRenderParams& params)
{
    MainViewSceneRenderer sceneRenderer(*this, params);
    // The post process receives the scene renderer and runs the scene itself; without it the scene
    // is drawn once with the plain Render technique.
    if (g_postProcess != nullptr)
        g_postProcess->RenderScene(sceneRenderer, camera);
    else
        sceneRenderer.RenderScene(ShaderTechnique::Render);
    {
        ProfilerScope scope("cursorAction.RenderAfterMeshes");
        if (CursorActionInputs* cursorAction = CursorAction())
            cursorAction->RenderAfterMeshes(*this);
    }
    // Missing settings count as cinematic mode being off, so the outlines are still drawn.
    if (g_outlines != nullptr && (g_gameSettings == nullptr || !g_gameSettings->cinematicModeEnabled.GetValue()))
    {
        MainViewOutlineRenderer outlineRenderer(*this);
        // The mask comes first, since the outlines are drawn from it; both steps use the same
        // camera and renderer.
        g_outlines->UpdateOutlineMask(camera, outlineRenderer);
        g_outlines->RenderOutlines(camera, outlineRenderer);
    }
    // The pings are split by category, so that some lie beneath the overlays and others on top of
    // them.
    RenderPings(params, PingRenderCategory::PreMainViewOverlays);
    overlays.RenderOverlays(params);
    RenderPings(params, PingRenderCategory::PostMainViewOverlays);
    overlays.RenderPlayerNames();
    if (params.painter != nullptr)
        floatingText.Render(camera, *params.painter);
}

void MainView::RenderMeshAtCursor(Mesh& mesh, UnitMeshShaderType type)
{
    Vector3 point;
    // Nothing is drawn when the ray misses the terrain, as there is then no point to draw at.
    if (camera.RayCastTerrain(point))
        MainViewEntities::RenderMeshAt(mesh, type, point, camera, ShaderTechnique::Render);
}

bool MainView::ShowsSky() const
{
    const MainViewCameraMode mode = camera.GetMode();
    // In any other camera mode RenderSky draws nothing, in the main and the reflection passes
    // alike.
    return mode == MainViewCameraMode::Unlocked || mode == MainViewCameraMode::LockedHero;
}

void MainView::RenderSky(Camera& skyCamera)
{
    if (ShowsSky())
        worldClient.GetTerrainSky().Render(skyCamera);
}

// A null pingParams leaves the pings out; the other steps do not depend on it. Decals come before
// the particles so that these draw over them.
void MainView::RenderDecalParticlesAndParticlesBeforeMeshes(ShaderTechnique technique,
                                                            const MainViewRenderParams* pingParams)
{
    EffectSystem* effects = worldClient.GetEffectSystem();
    TerrainDecals* terrainDecals = worldClient.GetTerrainDecals();
    // The map's decals on the ground, then the particles' decals over them; the same on the prop
    // surfaces.
    if (terrainDecals != nullptr)
    {
        ProfilerScope scope("RenderTerrainDecalsOnTerrain");
        // The last argument chooses the surface: false for the terrain, true for the props in the
        // second call.
        terrainDecals->RenderStaticInstances(camera, visiblePatches, technique, false);
    }
    if (effects != nullptr)
    {
        ProfilerScope scope("RenderTerrainSurfaceDecalParticles");
        effects->RenderTerrainSurfaceDecalParticles(technique);
    }
    if (terrainDecals != nullptr)
    {
        ProfilerScope scope("RenderTerrainDecalsOnPropSurfaceForDecals");
        terrainDecals->RenderStaticInstances(camera, visiblePatches, technique, true);
    }
    if (effects != nullptr)
    {
        ProfilerScope scope("RenderPropSurfaceDecalParticles");
        effects->RenderPropSurfaceDecalParticles(technique);
    }
    if (pingParams != nullptr)
    {
        ProfilerScope scope("PingManager::RenderBeforeMeshes");
        RenderPings(*pingParams, PingRenderCategory::PreUnitMeshes);
    }
    if (effects != nullptr)
    {
        ProfilerScope scope("RenderParticlesBeforeMeshes");
        effects->RenderParticlesBeforeMeshes(camera, technique);
    }
}

void MainView::RenderPings(const MainViewRenderParams& params, PingRenderCategory category)
{
    if (WorldClientHud* hud = worldClient.GetHud())
        hud->RenderMainViewPings(params, camera, category);
}

void MainView::RenderCursorActionBeforeMeshes()
{
    if (CursorActionInputs* cursorAction = CursorAction())
        cursorAction->RenderBeforeMeshes();
}

CursorActionInputs* MainView::CursorAction()
{
    // Null without game inputs or while no cursor action is set as a target; both callers test it.
    return g_gameInputs != nullptr ? g_gameInputs->GetTargets().cursorAction : nullptr;
}

void MainView::RenderBillboards()
{
    if (UserInterfaceBillboards* billboards = worldClient.GetUserInterfaceBillboards())
        billboards->Render();
}

void MainView::RenderParticlesAfterMeshes(ShaderTechnique technique)
{
    EffectSystem* effects = worldClient.GetEffectSystem();
    if (effects == nullptr)
        return;
    ProfilerScope scope("RenderParticlesAfterMeshes");
    effects->RenderParticlesAfterMeshes(camera, technique);
}

// Hands the light's directions and the view's zoom to the shadow system, with a renderer that
// holds this view. Without a shadow system the passes go on with no update.
void MainView::UpdateShadowMap(const MainViewRenderParams& params)
{
    if (g_shadows == nullptr)
        return;
    MainViewShadowRenderer shadowRenderer(*this, params);
    const TerrainLight& light = worldClient.GetMapLight();
    g_shadows->UpdateShadowMap(camera, camera.GetZoom(), light.GetLightUp(), light.GetLightDirection(), shadowRenderer);
}

// The complete scene in one pass, without the split around water. Opaque things come first and
// blended ones last, as blending needs the colours behind them to be there already.
void MainView::RenderScenePass(ShaderTechnique technique, const MainViewRenderParams& params)
{
    RenderSky(camera);
    UpdateShadowMap(params);
    // Set after the shadow step, because RenderShadowBlockers applies the shadow camera's
    // parameters and the draws below need the view's own.
    camera.ApplyShaderParams();
    TerrainProps& props = worldClient.GetTerrainProps();
    // The last argument selects the grass: false draws the props without it, and true, after the
    // opaque units, draws the grass.
    props.RenderMeshProps(technique, MeshRenderParams(), camera, false);
    RenderTerrainSurfacePatches(technique, camera);
    RenderDecalParticlesAndParticlesBeforeMeshes(technique, &params);
    RenderCursorActionBeforeMeshes();
    RenderBillboards();
    entities.RenderOpaqueMeshes(frameCount, camera, technique, true, true);
    props.RenderMeshProps(technique, MeshRenderParams(), camera, true);
    RenderParticlesAfterMeshes(technique);
    entities.RenderAlphaBlendMeshes(frameCount, camera, technique, true, true);
}

// The part of the scene seen through the water. The water's parameters go to the props' draws, and
// billboards are left to the pass after the water.
void MainView::RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& water,
                                   const MainViewRenderParams& params)
{
    // The water path clears the target before this pass and the reflection's sky stays in its own
    // target: without the sky here no sky would show on a map with water.
    RenderSky(camera);
    UpdateShadowMap(params);
    camera.ApplyShaderParams();
    TerrainProps& props = worldClient.GetTerrainProps();
    // Below the water only what reaches down to it.
    props.SetClipMode(TerrainPropRenderer::kClipKeepReachingDown);
    {
        ProfilerScope scope("RenderMeshProps:NoGrass");
        props.RenderMeshProps(technique, water, camera, false);
    }
    RenderTerrainSurfacePatches(technique, camera);
    // Below the water no pings.
    RenderDecalParticlesAndParticlesBeforeMeshes(technique, nullptr);
    // Reset before the grass, which is drawn unclipped, and so that the passes after this one do
    // not inherit the clipping.
    props.SetClipMode(TerrainPropRenderer::kClipNone);
    RenderCursorActionBeforeMeshes();
    entities.RenderOpaqueMeshes(frameCount, camera, technique, true, true);
    {
        ProfilerScope scope("RenderMeshProps:Grass");
        props.RenderMeshProps(technique, water, camera, true);
    }
    RenderParticlesAfterMeshes(technique);
    entities.RenderAlphaBlendMeshes(frameCount, camera, technique, true, true);
}

// Draws the scene again over the water. It neither draws the sky nor updates the shadow map, as
// RenderScenePreWater does both; the props take default parameters here instead of the water's.
void MainView::RenderScenePostWater(ShaderTechnique technique, const MainViewRenderParams& params)
{
    camera.ApplyShaderParams();
    TerrainProps& props = worldClient.GetTerrainProps();
    {
        ProfilerScope scope("RenderMeshProps:WithoutGrass");
        props.RenderMeshProps(technique, MeshRenderParams(), camera, false);
    }
    RenderTerrainSurfacePatches(technique, camera);
    RenderDecalParticlesAndParticlesBeforeMeshes(technique, &params);
    {
        ProfilerScope scope("CursorAction::RenderBeforeMeshes");
        RenderCursorActionBeforeMeshes();
    }
    {
        ProfilerScope scope("RenderBillboards");
        RenderBillboards();
    }
    {
        ProfilerScope scope("RenderOpaqueMeshes");
        entities.RenderOpaqueMeshes(frameCount, camera, technique, true, true);
    }
    {
        ProfilerScope scope("RenderMeshProps:WithGrass");
        props.RenderMeshProps(technique, MeshRenderParams(), camera, true);
    }
    RenderParticlesAfterMeshes(technique);
    {
        ProfilerScope scope("RenderAdditiveMeshes");
        entities.RenderAlphaBlendMeshes(frameCount, camera, technique, true, true);
    }
}

void MainView::RenderReflection(ShaderTechnique, const MeshRenderParams&, Camera& reflectionCamera)
{
    // Works on a local copy that takes over the reflection camera's values, so the view's own
    // camera is not changed by the mirrored draw.
    MainViewCamera mirrored = camera;
    mirrored = reflectionCamera;
    RenderSky(mirrored);
    mirrored.ApplyShaderParams();
    // The opaque and alpha-blended unit passes run here with heroes and other units both left out,
    // so the reflection shows the sky only.
}

void MainView::RenderDepthPosition()
{
    camera.ApplyShaderParams();
    // Only the ground is drawn with this technique; props and units leave no positions here.
    RenderTerrainSurfacePatches(ShaderTechnique::RenderPosition, camera);
}

void MainView::RenderWater(const MeshRenderParams& water)
{
    // Set again, as the reflection pass leaves the mirrored camera's parameters in the shaders.
    camera.ApplyShaderParams();
    worldClient.GetTerrainProps().RenderWaterProps(camera, water);
}

MeshRenderParams MainView::GetWaterInfo() const
{
    // The placement nearest the camera that renders with water decides the clip height; the map's
    // water definition and its two textures describe it (no definition bound: no water).
    const PropInstance* nearest = worldClient.GetTerrainProps().FindNearestWaterProp(camera);
    // With no water placement the default parameters stand for a map without water.
    if (nearest == nullptr)
        return MeshRenderParams();
    return worldClient.GetTerrainWater().DescribeWater(nearest, nearest->waterHeight);
}

// Fades to grey in the first second after death and back to colour in the last second before the
// respawn. At 0.4 s after death it gives 0.4; at 5 s with 10 s left, 1; with 0.25 s left, 0.25.
// The first second takes precedence, so a respawn due within it does not shorten the fade.
float MainView::DesaturationCurve(float secondsSinceDeath, float respawnSecondsLeft)
{
    if (secondsSinceDeath <= 1.0f)
        return Clamp(secondsSinceDeath, 0.0f, 1.0f);
    return 1.0f - Clamp(1.0f - respawnSecondsLeft, 0.0f, 1.0f);
}

float MainView::GetDesaturatePercent() const
{
    Entity* player = worldClient.GetActivePlayer().GetPlayer();
    Entity* hero = worldClient.GetActivePlayer().HeroUnit();
    const World* world = worldClient.GetWorld();
    // A living hero, or any missing part, means full colour.
    if (player == nullptr || player->IPlayer() == nullptr || hero == nullptr || hero->IUnit() == nullptr ||
        world == nullptr || !hero->IUnit()->death.IsDead())
        return 0.0f;
    // Tick time, so that it can be compared with the time of death; the fade moves in whole ticks.
    const float now = static_cast<float>(world->GetTick()) * kSecondsPerTick;
    return DesaturationCurve(now - hero->IUnit()->death.TimeOfDeath(),
                             player->IPlayer()->avatar.GetRespawnTimeRemaining());
}

// Draws what casts shadows, from the shadow camera: props and entities, but not the ground.
void MainView::RenderShadowBlockers(Camera& shadowCamera)
{
    shadowCamera.ApplyShaderParams();
    if (TerrainRenderer* terrainRenderer = worldClient.GetTerrainRenderer())
        terrainRenderer->BuildVisibility(shadowVisiblePatches, shadowCamera);
    TerrainProps& props = worldClient.GetTerrainProps();
    props.RenderMeshProps(ShaderTechnique::RenderShadowBlock, MeshRenderParams(), shadowCamera, false);
    entities.RenderOpaqueMeshes(frameCount, shadowCamera, ShaderTechnique::RenderShadowBlock, true, true);
    props.RenderMeshProps(ShaderTechnique::RenderShadowBlock, MeshRenderParams(), shadowCamera, true);
    entities.RenderAlphaBlendMeshes(frameCount, shadowCamera, ShaderTechnique::RenderShadowBlock, true, true);
}

// The shadow camera is ignored: receivers are drawn as the view sees them, ground included, so the
// view camera's parameters are applied first.
void MainView::RenderShadowReceivers(const Camera&)
{
    const bool showsCascades = g_debug != nullptr && g_debug->GetRenderDebugSettings().showShadowCascades.GetValue();
    const ShaderTechnique technique =
        showsCascades ? ShaderTechnique::RenderShadowReceiveDebug : ShaderTechnique::RenderShadowReceive;
    camera.ApplyShaderParams();
    RenderTerrainSurfacePatches(technique, camera);
    TerrainProps& props = worldClient.GetTerrainProps();
    props.RenderMeshProps(technique, MeshRenderParams(), camera, false);
    entities.RenderOpaqueMeshes(frameCount, camera, technique, true, true);
    props.RenderMeshProps(technique, MeshRenderParams(), camera, true);
    entities.RenderAlphaBlendMeshes(frameCount, camera, technique, true, true);
}

// Three separate groups share the caller's camera and technique: the unit under the cursor,
// stealthed allies and pick-ups.
void MainView::RenderOutlinedUnits(Camera& outlineCamera, ShaderTechnique technique)
{
    entities.RenderUnderCursorUnitOutline(frameCount, outlineCamera, technique);
    entities.RenderStealthedAlliedUnitOutlines(frameCount, outlineCamera, technique);
    entities.RenderPickUpUnitOutlines(frameCount, outlineCamera, technique);
}

void MainView::BeginBlendJobsForVisibleUnits()
{
    ProfilerScope scope("BeginBlendJobsForVisibleUnits");
    // Covers the units visible at the time of the call, so the visible list has to be current;
    // entities without IUnit have nothing to blend and are passed over.
    for (Entity* unit : entities.GetVisibleUnits())
        if (IUnit* part = unit->IUnit())
            part->blendJob.Build(*part);
}

// The camera given only sets the point of view: the patches drawn are those in visiblePatches,
// found for the view's camera. A different camera would not bring in patches that the view does
// not see.
void MainView::RenderTerrainSurfacePatches(ShaderTechnique technique, Camera& patchCamera)
{
    // Also the post-water pass's scope of this name.
    ProfilerScope scope("RenderTerrainSurfacePatches");
    TerrainRenderer* terrainRenderer = worldClient.GetTerrainRenderer();
    if (terrainRenderer == nullptr)
        return;
    TerrainPatchRenderParams patchParams;
    patchParams.shader = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::TerrainSurface) : nullptr;
    patchParams.technique = technique;
    patchParams.camera = &patchCamera;
    patchParams.visiblePatches = &visiblePatches;
    patchParams.guideAlpha = 1.0f;
    // Debug display replaces the technique only in passes that draw the scene's colours; shadow
    // and position passes must keep their own to produce the right output.
    if (IsSceneColorTechnique(technique))
    {
        const int32_t overlay =
            g_debug != nullptr ? g_debug->GetRenderDebugSettings().EnabledTerrainOverlay.GetValue() : 0;
        const TerrainOverlayTexture* overlayTexture = worldClient.GetTerrainOverlayTexture();
        // Mip maps take precedence: while they are shown, the terrain overlay setting has no
        // effect.
        if (g_meshResourceSystem != nullptr && g_meshResourceSystem->showMipMaps.GetValue())
        {
            patchParams.showMipMaps = true;
            patchParams.technique = ShaderTechnique::RenderDebug;
        }
        else if (overlayTexture != nullptr && overlay != 0)
        {
            // Overlay 1 sets the splat flag alone, 2 sets it together with the specular one, and 3
            // sets only the guide, the one mode that also passes the overlay texture.
            patchParams.showSplat = overlay == kOverlaySplat || overlay == kOverlaySplatSpecular;
            patchParams.showSplatSpecularColors = overlay == kOverlaySplatSpecular;
            patchParams.showGuide = overlay == kOverlayGuide;
            patchParams.guideAlpha = overlayTexture->GetScale();
            if (overlay == kOverlayGuide)
                patchParams.debugOverlayTexture = overlayTexture->GetTexture();
            patchParams.technique = ShaderTechnique::RenderDebug;
        }
    }
    terrainRenderer->RenderPatches(patchParams);
}
