// The main view of a match: what the player sees of the client's world, through its camera. The
// world client that is made with presentation owns it and drives it through WorldClientMainView;
// once per frame the view window calls RenderUpdate, which prepares the frame and draws it through
// the post-processing, water and shadow passes, which call back into the scene passes here. Its
// state (the camera's) is saved and restored with a view under the label "camera".
//
// The view keeps two render clocks, which interpolate unit motion between ticks: clock 0 follows
// the slow physics step, clock 1 (heroes) the fast one. Each runs with real time, never ahead of the
// newest tick and never more than its lag behind it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/Render/MainViewDebugRendering.h"
#include "Game/Render/MainViewEntities.h"
#include "Game/Render/MainViewFloatingText.h"
#include "Game/Render/MainViewOverlays.h"
#include "Game/Render/MainViewRenderClock.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/WorldClient/WorldClientMainView.h"

#include <cstdint>

class Camera;
class Entity;
class Mesh;
class TerrainRenderer;
class WorldClient;

class CursorActionInputs;
enum class PingRenderCategory : int32_t;

class MainView : public WorldClientMainView, public Archivable, public UnitRenderClock
{
public:
    static constexpr int32_t kRenderClockCount = 2;
    static constexpr int32_t kSlowClock = 0;
    static constexpr int32_t kFastClock = 1;
    // How far each clock may lag the newest tick: the two step periods of the world physics.
    static constexpr float kSlowClockLag = 0.05f;
    static constexpr float kFastClockLag = 0.01f;
    static constexpr float kSecondsPerTick = 0.01f;

    // The client must outlive the view.
    explicit MainView(WorldClient& worldClient);
    virtual ~MainView() = default;
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    // "camera": the camera's archived state.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The client's 10 ms step and tick.
    void Update(float seconds) override;
    void OnTick() override;
    void FocusCameraOnPosition(const Vector3& position) override;
    void FocusCameraOnUnit(Entity& unit) override;
    // Free is Unlocked, FollowHero LockedHero.
    void SetCameraMode(CameraMode mode) override;
    void ResetCamera(bool shouldRefocus) override;
    // Between matches: the clocks, the frame count and the carried values back to zero.
    void Reset() override;

    // One frame of the match, while the client's game is started.
    void RenderUpdate(const MainViewRenderParams& params);
    // The game's blend-job step after a frame: the blend job of every visible unit, in list order.
    void BeginBlendJobsForVisibleUnits();

    // current - previous of the clock, 0 when negative; an invalid index is reported (0).
    float GetRenderTimeElapsed(int32_t clockIndex) const;
    // The current time of the fast clock for a hero, else of the slow clock.
    float GetRenderTime(const Entity& unit) const;
    float GetRenderTimeElapsed(const Entity& unit) const;
    // What the drawing of units reads: the frame count and the clocks.
    int32_t GetFrameCounter() const override { return frameCount; }
    float GetRenderTime(bool forHeroes) const override;
    float GetRenderTimeAdvance(bool forHeroes) const override;
    const MainViewRenderClock& GetRenderClock(int32_t clockIndex) const { return renderClocks[clockIndex]; }
    int32_t GetFrameCount() const { return frameCount; }

    // The scene passes, as the scene and shadow renderers call them.
    void RenderScenePass(ShaderTechnique technique, const MainViewRenderParams& params);
    void RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& water,
                             const MainViewRenderParams& params);
    void RenderScenePostWater(ShaderTechnique technique, const MainViewRenderParams& params);
    void RenderReflection(ShaderTechnique technique, const MeshRenderParams& water, Camera& reflectionCamera);
    void RenderDepthPosition();
    void RenderWater(const MeshRenderParams& water);
    void RenderShadowBlockers(Camera& shadowCamera);
    void RenderShadowReceivers(const Camera& viewCamera);
    // The outline passes, with RenderOutlineMask into the mask and RenderOutline for the outlines:
    // the unit under the cursor, the stealthed allies, then the units that can be picked up.
    void RenderOutlinedUnits(Camera& camera, ShaderTechnique technique);
    // The terrain's visible patches with the terrain shader; the debug switches turn the colour
    // techniques into RenderDebug.
    void RenderTerrainSurfacePatches(ShaderTechnique technique, Camera& camera);

    // The water the view shows: none ("no clip") until the water props find the nearest water.
    MeshRenderParams GetWaterInfo() const;
    // 0 unless the local player's hero is dead: up to 1 over the first second after its death, and
    // back to 0 over the last second before it respawns.
    float GetDesaturatePercent() const;
    // The desaturation of a hero dead secondsSinceDeath, respawning in respawnSecondsLeft.
    static float DesaturationCurve(float secondsSinceDeath, float respawnSecondsLeft);

    // A unit's mesh of the type, upright at scale 1, where the cursor's ray meets the terrain;
    // nothing when it meets none. For the cursor action's drawing after the scene's meshes.
    void RenderMeshAtCursor(Mesh& mesh, UnitMeshShaderType type);

    WorldClient& GetWorldClient() const { return worldClient; }
    MainViewCamera& GetCamera() { return camera; }
    const MainViewCamera& GetCamera() const { return camera; }
    const DynamicVector<int32_t>& GetVisiblePatches() const { return visiblePatches; }
    MainViewEntities& GetEntities() { return entities; }
    const MainViewEntities& GetEntities() const { return entities; }
    const MainViewDebugRendering& GetDebugRendering() const { return debugRendering; }
    MainViewOverlays& GetOverlays() { return overlays; }
    MainViewFloatingText& GetFloatingText() { return floatingText; }

private:
    void UpdateRenderClocks();
    // The client's terrain renderer; its absence is reported once per match.
    TerrainRenderer* GetTerrainRendererOrReport();
    void ApplyShaderParams();
    void RenderScene(const MainViewRenderParams& params);
    // The camera sees the sky in the free and hero-locked modes.
    bool ShowsSky() const;
    void RenderSky(Camera& camera);
    // The effect system's passes of a scene pass, each in its profiler scope: the decal particles
    // on the terrain and on prop surfaces, then, with pingParams, the HUD's pings under the unit
    // meshes, then the particles drawn before the meshes; and those after the opaque meshes. The
    // effects' passes are skipped without an effect system.
    void RenderDecalParticlesAndParticlesBeforeMeshes(ShaderTechnique technique,
                                                      const MainViewRenderParams* pingParams);
    void RenderParticlesAfterMeshes(ShaderTechnique technique);
    // The client's ground markers; nothing on a client without them.
    void RenderBillboards();
    // The HUD's pings of the category at its point of the passes; nothing until the HUD exists.
    void RenderPings(const MainViewRenderParams& params, PingRenderCategory category);
    // The cursor action's drawing before the unit meshes; nothing without a cursor action.
    void RenderCursorActionBeforeMeshes();
    static CursorActionInputs* CursorAction();
    void UpdateShadowMap(const MainViewRenderParams& params);

    WorldClient& worldClient;
    // Two values the view only carries, zeroed with it.
    float carriedValues[2] = {0.0f, 0.0f};
    FixedArray<MainViewRenderClock, kRenderClockCount> renderClocks;
    float lastRealTime = 0.0f;
    int32_t frameCount = 0;
    MainViewCamera camera;
    MainViewEntities entities;
    MainViewOverlays overlays;
    MainViewFloatingText floatingText;
    MainViewDebugRendering debugRendering;
    DynamicVector<int32_t> visiblePatches;
    DynamicVector<int32_t> shadowVisiblePatches;
    bool hasReportedMissingRenderer = false;
    bool hasReportedMissingEffects = false;

    template <typename Io>
    void Visit(Io& io);
};
