// The camera of a match's main view: a perspective camera that orbits a focus point on the ground
// at a distance (zoom), turned by a yaw and a pitch in degrees. It turns the wheel and the camera
// inputs (pan with the mouse, strafe by keys and screen edges, follow a hero) into motion whose
// velocities ease out with drag, keeps the focus on the ground and inside the playable area, and
// casts the cursor's ray into the terrain. Its tuning is the "camera" section of the world
// constants, one record per mode.
//
// Cameras outside the main view (the front end's hero viewports) have no main view: every step that
// needs the terrain is skipped. Nothing here changes the simulation: cursor rays go to the world's
// user-interface prop surface, ground heights come from its physics surface, read only.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Camera/Camera.h"
#include "Game/Core/GameSlot.h"
#include "Game/Render/MainViewCameraConstData.h"
#include "Game/Render/MainViewCameraMode.h"
#include "Game/Render/MainViewCameraState.h"

class Entity;
class MainView;
class World;
class WorldClient;

class MainViewCamera : public Camera, public GameSlot
{
public:
    static constexpr float kDegreesToRadians = 0.017453293f;
    // Below this a strafe velocity moves nothing.
    static constexpr float kStrafeMoveThreshold = 0.01f;
    // Ground heights are averaged over this many points a side, one world unit apart.
    static constexpr int32_t kSmoothedGroundSide = 7;
    static constexpr float kDefaultStrafeSpeedSetting = 0.1f;

    // Either may be null (a camera outside the main view). The mode is Unlocked and every value
    // zero until the owner applies the mode.
    MainViewCamera(WorldClient* worldClient, MainView* mainView);
    // Copies the camera and every field; the copy watches the signal for itself.
    MainViewCamera(const MainViewCamera& other);
    MainViewCamera& operator=(const MainViewCamera& other);
    // Every field of the camera part (projection, planes, basis, frustum, transforms).
    MainViewCamera& operator=(const Camera& camera);
    ~MainViewCamera() override;

    // 3 up to zoom 10, 1 from zoom 20, linear between.
    float GetDetailScale() const override;

    // Once per frame: pan and strafe when controllable, then yaw, pitch and zoom, then the basis.
    void Update(float timeElapsed);
    // Once per frame before drawing: follows the locked or held hero.
    void UpdateFollow();
    // The mode's defaults; with resetFocus the focus goes to the map's middle (or the hero).
    void ApplyMode(bool resetFocus);
    // The wheel: positive zooms in, toward the ground point under the cursor.
    void AddZoom(float amount);
    // Relative mouse motion turning the camera: dx accelerates the yaw, dy the pitch, each by the
    // constants' "mouseMoveUnitsToAngleUnitsMultiplier".
    void AddMouseRotation(float dx, float dy);
    // The focus becomes p, clamped; the zoom target follows and the basis is recomputed.
    void SetFocusPosition(const Vector3& p);
    // The newest entry of the unit's basis history; nothing for null.
    void FocusOnUnit(Entity* unit);
    void SetYawPitchZoom(float newYaw, float newPitch, float newZoom);
    void ToggleFollowHeroLocked() { isFollowHeroLocked = !isFollowHeroLocked; }

    // The cursor's ray (with its hot spot) against the ground and the props' user-interface surface.
    bool RayCastTerrain(Vector3& out);
    // The same against the bare height grid.
    bool RayCastTerrainSurface(Vector3& out);
    // Where the ray through the cursor meets the horizontal plane at height.
    bool CursorOnPlane(Vector3& out, float height);
    // Above the focus by zoom x listenerZoomScalar, looking straight down, turned to the heading.
    Basis GetListenerBasis() const;

    // The record of the current mode; another value asserts "false" and gives null.
    const MainViewCameraModeData* GetModeConstData() const;
    static const MainViewCameraConstData& GetConstData();
    // The eye and axes of the current angles, zoom and focus.
    Basis ComputeBasis() const;
    // The mean ground height (never below "minCameraY") over the 7 x 7 points around (x, z); 0
    // without a world.
    float GetSmoothedGroundHeight(float x, float z) const;
    // p within the playable area, on the ground, when the mode is constrained.
    Vector3 ClampPointToPlayableArea(const Vector3& p) const;
    // One logarithmic zoom step: log10 of the distance (at least 1) moves by rate x timeElapsed; the
    // distance stays when the rate is 0 or the exponent falls below 0.
    static float ZoomStep(float distance, float rate, float timeElapsed);
    // Unless the client's match is over outside a playback.
    bool IsControllable() const;

    void OnSignal(const GameSignal& signal) override;

    MainViewCameraMode GetMode() const { return cameraMode; }
    void SetMode(MainViewCameraMode newMode) { cameraMode = newMode; }
    bool IsFollowHeroLocked() const { return isFollowHeroLocked; }
    MainViewCameraState& State() { return state; }
    const MainViewCameraState& State() const { return state; }
    const Vector3& GetFocusPosition() const { return state.focusTargetPosition; }
    const Vector3& GetZoomTargetPosition() const { return state.zoomTargetPosition; }
    float GetYaw() const { return state.yaw; }
    float GetPitch() const { return state.pitch; }
    float GetZoom() const { return state.zoom; }
    MainView* GetMainView() const { return mainView; }

    float craneOffset = 0.0f;
    float yawVelocity = 0.0f;
    float pitchVelocity = 0.0f;
    float zoomVelocity = 0.0f;
    float strafeVelocityX = 0.0f;
    float strafeVelocityZ = 0.0f;
    float craneVelocity = 0.0f;
    bool isPanning = false;
    Vector3 panGrabPoint;

private:
    void CopyFields(const MainViewCamera& other);
    // The world whose terrain the camera stands on: only with a main view.
    World* GetTerrainWorld() const;
    void UpdatePan();
    void UpdateStrafe(float timeElapsed);
    void UpdateYawPitchZoom(float timeElapsed);
    void ClampFocus();
    void ApplyBasis();
    bool GetCursorRay(bool withHotSpot, Ray& ray);
    // The hot spot's ray against the user-interface prop surface (withProps) or the bare terrain.
    bool RayCastCursor(bool withProps, Vector3& out);

    WorldClient* worldClient;
    MainView* mainView;
    MainViewCameraMode cameraMode = MainViewCameraMode::Unlocked;
    bool isFollowHeroLocked = false;
    MainViewCameraState state;
};
