/*
 * Turns player input into a perspective camera that orbits a focus point on the ground at a yaw,
 * pitch and distance held in state. Zoom, rotation and strafe input build up velocities; Update
 * applies them with drag, moves the focus by pan and strafe, and rebuilds the inherited basis
 * through ComputeBasis. Pan, strafe and follow move the focus through SetFocusPosition, which
 * clamps it to the playable area and takes the zoom target along. State is the source of the
 * basis, so a basis written directly lasts until the next ApplyBasis. Limits and defaults come
 * from the current mode's constants.
 */
#include "Game/Render/MainViewCamera.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Point.h"
#include "Core/Math/Ray.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/CameraFollowFriendlyHeroInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSelection.h"

namespace
{
// Without game inputs an input reads as released, so the camera also runs where no input system
// exists.
bool IsCameraInputDown(GameInputId id)
{
    return g_gameInputs != nullptr && g_gameInputs->IsInputDown(id);
}
} // namespace

MainViewCamera::MainViewCamera(WorldClient* worldClient, MainView* mainView)
    : worldClient(worldClient)
    , mainView(mainView)
{
    WatchSignals({GameSignalType::WorldConstLoaded});
}

// The slot base starts fresh and the copy registers for the signal itself, so original and copy
// each receive it and each can stop watching on its own.
MainViewCamera::MainViewCamera(const MainViewCamera& other)
    : Camera(other)
    , GameSlot()
    , worldClient(other.worldClient)
    , mainView(other.mainView)
{
    CopyFields(other);
    WatchSignals({GameSignalType::WorldConstLoaded});
}

// The signal registration made at construction stays in place, so it is not repeated here.
MainViewCamera& MainViewCamera::operator=(const MainViewCamera& other)
{
    if (this == &other)
        return *this;
    Camera::operator=(other);
    worldClient = other.worldClient;
    mainView = other.mainView;
    CopyFields(other);
    return *this;
}

// Takes over the base camera alone. State keeps its old yaw, pitch, zoom and focus, so the next
// ApplyBasis replaces the basis copied here.
MainViewCamera& MainViewCamera::operator=(const Camera& camera)
{
    Camera::operator=(camera);
    return *this;
}

MainViewCamera::~MainViewCamera()
{
    StopWatchingSignals();
}

// Shared by the copy constructor and the assignment, which handle the base and the two pointers
// themselves. A new camera field has to be added here, or copies silently lose it.
void MainViewCamera::CopyFields(const MainViewCamera& other)
{
    cameraMode = other.cameraMode;
    isFollowHeroLocked = other.isFollowHeroLocked;
    state = other.state;
    craneOffset = other.craneOffset;
    yawVelocity = other.yawVelocity;
    pitchVelocity = other.pitchVelocity;
    zoomVelocity = other.zoomVelocity;
    strafeVelocityX = other.strafeVelocityX;
    strafeVelocityZ = other.strafeVelocityZ;
    craneVelocity = other.craneVelocity;
    isPanning = other.isPanning;
    panGrabPoint = other.panGrabPoint;
}

// Moves the base-10 logarithm of the distance by rate * timeElapsed: distance 100 with rate 1 over
// 0.1 s gives 10^2.1, about 126. A positive rate moves away, a negative one closer. A step that
// would end below 1 leaves the distance as it is.
float MainViewCamera::ZoomStep(float distance, float rate, float timeElapsed)
{
    // On the logarithm of the distance, so that equal wheel turns scale it by equal factors.
    if (rate == 0.0f)
        return distance;
    const float exponent = Log(Max(distance, 1.0f)) / Log(10.0f) + rate * timeElapsed;
    if (exponent < 0.0f)
        return distance;
    return Pow(10.0f, exponent);
}

// Falls linearly with zoom and is held at both ends: 3 at zoom 10 or closer, 2 at 15, 1 at 20 or
// farther.
float MainViewCamera::GetDetailScale() const
{
    return Clamp(3.0f - 2.0f * (state.zoom - 10.0f) / 10.0f, 1.0f, 3.0f);
}

// The built-in defaults stand in until the world constants exist, so callers get valid data at any
// time. Don't keep the reference across a load of the constants.
const MainViewCameraConstData& MainViewCamera::GetConstData()
{
    static const MainViewCameraConstData defaults;
    return g_worldConst != nullptr ? g_worldConst->camera : defaults;
}

// Null, after an assertion, when the constants have no entry for the current mode; callers then
// leave the camera unchanged.
const MainViewCameraModeData* MainViewCamera::GetModeConstData() const
{
    const MainViewCameraModeData* data = GetConstData().FindModeData(cameraMode);
    ASSERT_AS(data != nullptr, "false");
    return data;
}

// Needs both the view and the client. A camera without a view gets null here and so moves free of
// terrain height, ray casts and the playable area.
World* MainViewCamera::GetTerrainWorld() const
{
    return mainView != nullptr && worldClient != nullptr ? worldClient->GetWorld() : nullptr;
}

// After a match the player loses control of the focus, except while a recording plays back. A
// camera without a client is controllable.
bool MainViewCamera::IsControllable() const
{
    return worldClient == nullptr || !worldClient->IsInPostGame() || worldClient->GetRecordPlaybacker().IsPlaybacking();
}

// Yaw, pitch and zoom run even when the focus is not controllable, so velocities already built up
// still drain away. The final ApplyBasis is needed because UpdateYawPitchZoom changes state
// without touching the basis.
void MainViewCamera::Update(float timeElapsed)
{
    ProfilerScope scope("MainViewCamera::Update");
    if (IsControllable())
    {
        UpdatePan();
        UpdateStrafe(timeElapsed);
    }
    UpdateYawPitchZoom(timeElapsed);
    ApplyBasis();
}

// Keeps the grabbed ground point under the cursor. The first frame with the input down just
// records the point; later frames move the focus against the cursor's motion, then grab again.
// With the grab at x 10 and the cursor now at x 12, the focus moves by -2.
void MainViewCamera::UpdatePan()
{
    if (cameraMode == MainViewCameraMode::HeroViewport)
        return;
    if (!IsCameraInputDown(GameInputId::IsCameraPanActive))
    {
        isPanning = false;
        return;
    }
    if (isPanning)
    {
        // Panning cancels a running zoom, which would otherwise shift the view under the grabbed
        // point.
        zoomVelocity = 0.0f;
        Vector3 grabbed;
        if (CursorOnPlane(grabbed, panGrabPoint.y))
        {
            Vector3 focus = state.focusTargetPosition - (grabbed - panGrabPoint);
            World* world = GetTerrainWorld();
            if (world != nullptr && world->GetTerrainSurface().ContainsTile(focus.x, focus.z))
            {
                focus.y = GetSmoothedGroundHeight(focus.x, focus.z);
                // In this mode a drag over lower ground keeps the focus at its height instead of
                // dropping it; higher ground still lifts it.
                if (cameraMode == MainViewCameraMode::Unlocked)
                    focus.y = Max(focus.y, state.focusTargetPosition.y);
            }
            if (IsControllable())
                SetFocusPosition(focus);
        }
    }
    // The grab is taken again after the move because the focus may have been clamped or changed
    // height, and the next frame must measure from the plane it now lies on.
    Vector3 hit;
    isPanning = CursorOnPlane(hit, state.focusTargetPosition.y);
    if (isPanning)
        panGrabPoint = hit;
}

void MainViewCamera::UpdateStrafe(float timeElapsed)
{
    if (cameraMode == MainViewCameraMode::HeroViewport)
        return;
    const MainViewCameraConstData& data = GetConstData();
    const float strafeSetting =
        g_gameSettings != nullptr ? g_gameSettings->cameraStrafeSpeed.GetValue() : kDefaultStrafeSpeedSetting;
    // The setting blends between the two multipliers: 0 gives the minimum, 1 the maximum, 0.5 the
    // middle.
    const float units =
        (data.timeElapsedToStrafeUnitsMinMultiplier +
         (data.timeElapsedToStrafeUnitsMaxMultiplier - data.timeElapsedToStrafeUnitsMinMultiplier) * strafeSetting) *
        timeElapsed;
    const GameInputs::CameraStrafeDirections directions =
        g_gameInputs != nullptr ? g_gameInputs->GetCameraStrafeDirections() : GameInputs::CameraStrafeDirections();
    // With opposite directions held, left wins over right, and down over up below.
    if (directions.left)
        strafeVelocityX = data.strafe.Accelerate(strafeVelocityX, -units);
    else if (directions.right)
        strafeVelocityX = data.strafe.Accelerate(strafeVelocityX, units);
    if (directions.down)
        strafeVelocityZ = data.strafe.Accelerate(strafeVelocityZ, -units);
    else if (directions.up)
        strafeVelocityZ = data.strafe.Accelerate(strafeVelocityZ, units);

    // Below the threshold the focus is left alone. This matters beyond saving work:
    // SetFocusPosition also resets the zoom target, so calling it every frame would undo the point
    // chosen by AddZoom.
    if (Abs(strafeVelocityX) >= kStrafeMoveThreshold || Abs(strafeVelocityZ) >= kStrafeMoveThreshold)
    {
        // The view direction is flattened and made unit length so that pitch neither slows forward
        // strafing nor pushes the focus into the ground. The right axis, row 0, is already level.
        Vector3 ahead = basis.rotation.GetRow(2);
        ahead.y = 0.0f;
        ahead.Normalize();
        const Vector3 move =
            basis.rotation.GetRow(0) * (strafeVelocityX * timeElapsed) + ahead * (strafeVelocityZ * timeElapsed);
        Vector3 focus = state.focusTargetPosition + move;
        if (GetTerrainWorld() != nullptr)
            focus.y = GetSmoothedGroundHeight(focus.x, focus.z);
        if (IsControllable())
            SetFocusPosition(focus);
    }
    strafeVelocityX = data.strafe.Drag(strafeVelocityX, timeElapsed);
    strafeVelocityZ = data.strafe.Drag(strafeVelocityZ, timeElapsed);
}

void MainViewCamera::UpdateYawPitchZoom(float timeElapsed)
{
    const MainViewCameraConstData& data = GetConstData();
    const MainViewCameraModeData* modeData = GetModeConstData();
    if (modeData == nullptr)
        return;
    state.yaw += yawVelocity * timeElapsed;
    yawVelocity = data.yaw.Drag(yawVelocity, timeElapsed);

    // The debug switch replaces the mode's pitch range, and the clamp below then applies the wider
    // or narrower range at once.
    float minPitch = modeData->minPitch;
    float maxPitch = modeData->maxPitch;
    if (g_debug != nullptr && g_debug->GetRenderDebugSettings().useExpandedCameraPitch.GetValue())
    {
        minPitch = static_cast<float>(g_debug->GetRenderDebugSettings().cameraExpandedMinPitch.GetValue());
        maxPitch = static_cast<float>(g_debug->GetRenderDebugSettings().cameraExpandedMaxPitch.GetValue());
    }
    state.pitch = Clamp(state.pitch + pitchVelocity * timeElapsed, minPitch, maxPitch);
    pitchVelocity = data.pitch.Drag(pitchVelocity, timeElapsed);

    // Negative velocity zooms out, positive zooms in; ZoomStep takes the opposite sign. Zooming
    // out scales the distance to the focus, while zooming in closes on the zoom target.
    if (zoomVelocity < 0.0f)
    {
        state.zoom = ZoomStep(state.zoom, -zoomVelocity, timeElapsed);
    }
    else if (zoomVelocity > 0.0f)
    {
        // Computed afresh because yaw and pitch have changed in this step and the stored basis is
        // still the previous one.
        const Vector3 eye = ComputeBasis().position;
        const float distance = Vector3::Distance(eye, state.zoomTargetPosition);
        if (distance > 0.0f)
        {
            const float newDistance = ZoomStep(distance, -zoomVelocity, timeElapsed);
            // Holds for short distances too: below 1 the logarithm is taken as 0, a negative rate
            // makes the exponent negative, and ZoomStep returns the distance unchanged.
            ASSERT_AS(newDistance <= distance, "newCameraToZoomTargetDistance <= oldCameraToZoomTargetDistance");
            const float oldZoom = state.zoom;
            // Zoom shrinks by the same ratio as the eye's distance to the target: going from 20 to
            // 18 takes a zoom of 15 to 13.5, and a focus 4 units from the target to 3.6.
            state.zoom = newDistance / distance * state.zoom;
            if (oldZoom > 0.0f)
            {
                // The focus slides toward the target as much as the eye closes in on it.
                Vector3 away = state.focusTargetPosition - state.zoomTargetPosition;
                const float length = away.Length();
                away.Normalize();
                state.focusTargetPosition = state.zoomTargetPosition + away * (state.zoom / oldZoom * length);
            }
        }
    }
    state.zoom = Clamp(state.zoom, modeData->minZoom, modeData->maxZoom);
    zoomVelocity = data.zoom.Drag(zoomVelocity, timeElapsed);
}

// Builds the eye and axes from state without storing them. At yaw 0 and pitch 0 the view looks
// along +z with +x to the right; positive pitch looks down. With pitch 30 and zoom 20 the eye sits
// 10 above the focus.
Basis MainViewCamera::ComputeBasis() const
{
    const float yawRadians = state.yaw * kDegreesToRadians;
    const float pitchRadians = state.pitch * kDegreesToRadians;
    const float sinYaw = Sin(yawRadians);
    const float cosYaw = Cos(yawRadians);
    const float sinPitch = Sin(pitchRadians);
    const float cosPitch = Cos(pitchRadians);
    const Vector3 forward(sinYaw * cosPitch, -sinPitch, cosYaw * cosPitch);
    const Vector3 right(cosYaw, 0.0f, -sinYaw);
    const Vector3 up = Vector3::Cross(forward, right);
    Vector3 eye = state.focusTargetPosition - forward * state.zoom;
    // Has the same effect on the eye's height as raising the focus to the minimum camera height.
    // The crane offset is added afterwards, so this floor does not limit it.
    if (const World* world = GetTerrainWorld())
        eye.y = Max(eye.y, state.zoom * sinPitch + world->GetTerrainSurface().GetMinCameraY());
    eye.y += craneOffset;
    Basis result;
    result.position = eye;
    result.rotation.SetRow(0, right);
    result.rotation.SetRow(1, up);
    result.rotation.SetRow(2, forward);
    return result;
}

// The basis and the flag change together; leaving the flag set would keep transforms that belong
// to the old basis.
void MainViewCamera::ApplyBasis()
{
    basis = ComputeBasis();
    transformsValid = false;
}

// The zoom target follows the clamped focus, so any move of the focus drops a target picked under
// the cursor, and a later zoom-in closes on the focus until AddZoom picks again.
void MainViewCamera::SetFocusPosition(const Vector3& p)
{
    state.focusTargetPosition = p;
    ClampFocus();
    state.zoomTargetPosition = state.focusTargetPosition;
    ApplyBasis();
}

void MainViewCamera::ClampFocus()
{
    state.focusTargetPosition = ClampPointToPlayableArea(state.focusTargetPosition);
}

// Returns the point unchanged when the mode is unconstrained or there is no terrain. Otherwise the
// incoming height is discarded and replaced by the smoothed ground height, so a caller's y counts
// only in unconstrained modes.
Vector3 MainViewCamera::ClampPointToPlayableArea(const Vector3& p) const
{
    const MainViewCameraModeData* modeData = GetModeConstData();
    const World* world = GetTerrainWorld();
    if (modeData == nullptr || !modeData->isConstrainedToPlayableArea || world == nullptr)
        return p;
    const Vector2 clamped = world->GetNavMesh().ClampToCameraArea(Vector2(p.x, p.z));
    Vector3 ground = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(clamped.x, clamped.y);
    ground.y = GetSmoothedGroundHeight(ground.x, ground.z);
    return ground;
}

// Averages a square of samples one unit apart around the point, so small steps and props don't
// jolt the camera. The side must be odd for the divisor to match the sample count: side 5 gives
// offsets -2 to 2 and 25 samples. Without a world the height is 0.
float MainViewCamera::GetSmoothedGroundHeight(float x, float z) const
{
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    if (world == nullptr)
        return 0.0f;
    const float minCameraY = world->GetTerrainSurface().GetMinCameraY();
    const TerrainPropSurface& ground = world->GetTerrainPropSurfaceForPhysics();
    constexpr int32_t kHalfSide = kSmoothedGroundSide / 2;
    float sum = 0.0f;
    for (int32_t i = -kHalfSide; i <= kHalfSide; ++i)
    {
        for (int32_t j = -kHalfSide; j <= kHalfSide; ++j)
        {
            const float height = ground.GetGroundPosition(x + static_cast<float>(i), z + static_cast<float>(j)).y;
            // Each sample is raised before summing, so a deep pit pulls the average down no
            // further than the minimum camera height.
            sum += Max(height, minCameraY);
        }
    }
    return sum / static_cast<float>(kSmoothedGroundSide * kSmoothedGroundSide);
}

// Puts the angles, zoom and lens back to the mode's defaults and stops all motion. With resetFocus
// the focus is also chosen anew; without it, the focus stays but is clamped, since the new mode
// may be constrained where the old one was not.
void MainViewCamera::ApplyMode(bool resetFocus)
{
    const MainViewCameraModeData* modeData = GetModeConstData();
    if (modeData == nullptr)
        return;
    yawVelocity = 0.0f;
    pitchVelocity = 0.0f;
    zoomVelocity = 0.0f;
    strafeVelocityX = 0.0f;
    strafeVelocityZ = 0.0f;
    craneVelocity = 0.0f;
    state.yaw = modeData->defaultYaw;
    state.pitch = modeData->defaultPitch;
    state.zoom = modeData->defaultZoom;
    craneOffset = 0.0f;

    // Here mode is the base camera's projection, not cameraMode. The field of view set next is
    // converted from degrees to radians.
    ASSERT_AS(mode == kPerspectiveMode, "projectionMode == CameraProjectionMode::Perspective");
    fieldOfView = modeData->fieldOfView * kPi / 180.0f;
    nearZ = modeData->nearPlane;
    farZ = modeData->farPlane;
    transformsValid = false;

    if (resetFocus)
    {
        if (mainView == nullptr)
        {
            if (IsControllable())
                SetFocusPosition(Vector3(0.0f, 0.0f, 0.0f));
        }
        else if (ASSERT_AS(worldClient != nullptr, "worldClient != NULL") && IsControllable())
        {
            // The terrain centre comes first as a fallback: if the hero is missing, FocusOnUnit
            // returns and the centre remains.
            if (const World* world = worldClient->GetWorld())
                SetFocusPosition(world->GetTerrainSurface().GetCenter());
            if (cameraMode == MainViewCameraMode::LockedHero)
                FocusOnUnit(worldClient->GetActivePlayer().HeroUnit());
        }
    }
    else
    {
        ClampFocus();
    }
    ApplyBasis();
}

// Jumps to the newest entry of the unit's basis history, whereas UpdateFollow uses the
// interpolated render basis to move smoothly between ticks.
void MainViewCamera::FocusOnUnit(Entity* unit)
{
    if (unit == nullptr || unit->IUnit() == nullptr)
        return;
    const auto& history = unit->IUnit()->basis.History();
    if (!ASSERT_AS(history.Count() > 0, "basisHistory.Count() > 0"))
        return;
    SetFocusPosition(history[history.Count() - 1].basis.position);
}

// Separate from Update, so the caller has to run it each frame. The player's hero takes precedence
// over friendly heroes, and among those the first held input with a hero wins. With no unit found
// the focus stays.
void MainViewCamera::UpdateFollow()
{
    if (!IsControllable() || worldClient == nullptr)
        return;
    const HudInputs* hud = g_gameInputs != nullptr ? g_gameInputs->GetTargets().hud : nullptr;
    if (hud != nullptr && hud->IsCameraFollowSuspended())
        return;
    Entity* unit = nullptr;
    if (isFollowHeroLocked || IsCameraInputDown(GameInputId::IsCameraFollowActiveHeroActive))
    {
        const bool followsSelection = g_debug != nullptr && g_debug->overrideFollowHeroWithSelection.GetValue();
        unit =
            followsSelection ? worldClient->GetSelection().SelectedUnit() : worldClient->GetActivePlayer().HeroUnit();
    }
    else if (g_gameInputs != nullptr)
    {
        const int32_t count = worldClient->GetActivePlayer().RelativeTeamPlayerCount(WorldClientActivePlayer::kOwnTeam);
        for (int32_t i = 0; i < count && i < GameInputs::kFriendlyHeroFollowCount; ++i)
        {
            const CameraFollowFriendlyHeroInput* input = g_gameInputs->GetCameraFollowFriendlyHeroInput(i);
            if (input != nullptr && input->IsDown() && input->GetFriendlyHero() != nullptr)
            {
                unit = input->GetFriendlyHero();
                break;
            }
        }
    }
    if (unit != nullptr && unit->IUnit() != nullptr)
        SetFocusPosition(unit->IUnit()->basis.GetRenderBasis().position);
}

// Zooming in aims at the ground or prop under the cursor; a miss, or zooming out, keeps the
// earlier target. The view is tested first because the ray cast asserts that there is one.
void MainViewCamera::AddZoom(float amount)
{
    Vector3 hit;
    if (mainView != nullptr && amount > 0.0f && RayCastTerrain(hit))
        state.zoomTargetPosition = ClampPointToPlayableArea(hit);
    zoomVelocity = GetConstData().zoom.Accelerate(zoomVelocity, amount);
}

// Adds to the velocities alone; the angles turn in the next UpdateYawPitchZoom.
void MainViewCamera::AddMouseRotation(float dx, float dy)
{
    const MainViewCameraConstData& data = GetConstData();
    yawVelocity = data.yaw.Accelerate(yawVelocity, dx * data.mouseMoveUnitsToAngleUnitsMultiplier);
    pitchVelocity = data.pitch.Accelerate(pitchVelocity, dy * data.mouseMoveUnitsToAngleUnitsMultiplier);
}

// Takes the values without the mode's limits and shows them at once. The next Update clamps pitch
// and zoom, and leftover velocities keep acting.
void MainViewCamera::SetYawPitchZoom(float newYaw, float newPitch, float newZoom)
{
    state.yaw = newYaw;
    state.pitch = newPitch;
    state.zoom = newZoom;
    ApplyBasis();
}

bool MainViewCamera::GetCursorRay(bool withHotSpot, Ray& ray)
{
    if (g_cursor == nullptr)
        return false;
    int32_t x = 0;
    int32_t y = 0;
    if (withHotSpot)
        g_cursor->GetPositionWithHotSpot(x, y);
    else
        g_cursor->GetPosition(x, y);
    if (!GetPickRay(Point(x, y), ray))
        return false;
    // The ground's ray casts measure their distance along a unit direction.
    ray.direction.Normalize();
    return ray.origin.IsFinite() && ray.direction.IsFinite();
}

// Includes the props on the terrain; RayCastTerrainSurface ignores them.
bool MainViewCamera::RayCastTerrain(Vector3& out)
{
    return RayCastCursor(true, out);
}

bool MainViewCamera::RayCastTerrainSurface(Vector3& out)
{
    return RayCastCursor(false, out);
}

bool MainViewCamera::RayCastCursor(bool withProps, Vector3& out)
{
    if (!ASSERT_AS(mainView != nullptr, "mainView != NULL"))
        return false;
    const World* world = GetTerrainWorld();
    Ray ray;
    if (world == nullptr || !GetCursorRay(true, ray))
        return false;
    const TerrainRayHit hit =
        withProps ? world->GetTerrainPropSurfaceForUI().RayCast(ray) : world->GetTerrainSurface().RayCast(ray);
    if (!hit.HasHit())
        return false;
    // The hit distance becomes a world position only because GetCursorRay made the direction unit
    // length. On a miss, out is left untouched.
    out = ray.origin + ray.direction * hit.GetDistance();
    return true;
}

bool MainViewCamera::CursorOnPlane(Vector3& out, float height)
{
    Ray ray;
    if (!GetCursorRay(false, ray))
        return false;
    // A ray almost parallel to the plane has no usable intersection, and the division below would
    // blow up. From height 10 with direction y -0.5, the plane at 0 is reached at t = 20.
    if (Abs(ray.direction.y) < 0.00001f)
        return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    out = ray.origin + ray.direction * t;
    return out.IsFinite();
}

// Places the listener above the focus rather than at the eye, higher as the zoom grows, facing
// straight down with the camera's level heading as its up axis. Sounds thus turn with yaw but not
// with pitch. The heading comes from the stored basis, so ApplyBasis must have run after the last
// change of yaw.
Basis MainViewCamera::GetListenerBasis() const
{
    const MainViewCameraConstData& data = GetConstData();
    const Vector3 position =
        state.focusTargetPosition + Vector3(0.0f, 1.0f, 0.0f) * (state.zoom * data.listenerZoomScalar);
    Vector3 heading = basis.rotation.GetRow(2);
    heading.y = 0.0f;
    heading.Normalize();
    const Vector3 down(0.0f, -1.0f, 0.0f);
    Basis listener;
    listener.position = position;
    listener.rotation.SetRow(0, Vector3::Cross(heading, down));
    listener.rotation.SetRow(1, heading);
    listener.rotation.SetRow(2, down);
    ASSERT_AS(listener.rotation.IsFinite(), "rotation.IsFinite()");
    return listener;
}

void MainViewCamera::OnSignal(const GameSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == GameSignalType::WorldConstLoaded, "false"))
        return;
    // Loaded constants can change limits and defaults, so the mode is applied again. The focus is
    // kept and clamped, but yaw, pitch and zoom return to the defaults.
    ApplyMode(false);
}
