// One ping the local client shows: its kind, who sent it, when, and what it marks (a unit, or a
// point on the ground). A value, copied into and out of the ping manager's queues; it asks the
// client world it was made in for the time and the main view's frame, and that world's client for
// the active player, the sounds and the voice lines. The
// visibility stamp (_tick, _isVisibleInMainView) is refreshed at most once a frame by the manager
// and read by the drawing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Camera;
class Entity;
class PingDef;
class PingMainViewRenderData;
class World;
class WorldClientRoles;

class PingInstance : public Archivable
{
public:
    static constexpr float kSecondsPerTick = 0.01f;

    PingInstance() = default;
    // A ping started at world's current tick, shown by client: on unit (then point is ignored and
    // the anchor is the unit's position) or, without one, at point.
    PingInstance(World& world, WorldClientRoles& client, Entity& sender, WorldPingType pingType, Entity* unit,
                 const Vector3& point);
    virtual ~PingInstance() = default;
    PingInstance(const PingInstance&) = default;
    PingInstance& operator=(const PingInstance&) = default;

    // "pingType" (by name), "startTime", "anchorPosition", then "anchorUnit" and "sender" as
    // references through the world's entities.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Started, of a kind, anchored (on a unit, or at a point other than the origin) and sent.
    bool IsValid() const;
    // Seconds since the ping started, on the world's ticks; a negative age is reported.
    float TimeElapsed() const;
    // The variant of the ping's kind: on a unit friendly to the active player, on another unit,
    // or on the ground.
    const PingDef& Def() const;
    // The unit's newest simulated position for a unit ping, else the point.
    Vector3 AnchorPosition() const;
    // Where layer layerIndex of the def's 3D look stands on the screen, in pixels: the unit's
    // screen position, or the point raised by the layer's "terrainPositionYOffset" projected;
    // then raised by its "screenPositionYOffset".
    Point ScreenPosition(int32_t layerIndex, Camera& camera) const;
    // The decal's turn about the up axis, in radians.
    float DecalRotation(int32_t layerIndex) const;
    // The decal's tint with its alpha faded in and out over the ping's life.
    Color DecalColor(int32_t layerIndex) const;
    // A unit ping while its unit is drawn this frame; a point ping while the point is not outside
    // the camera's frustum.
    bool IsVisibleToCamera(Camera& camera) const;
    // The start sound in 2D, and the sender's hero speaks the def's voice line.
    void OnAdded() const;

    // The main view's frame number; -1 without a view.
    int32_t CurrentFrame() const;
    bool IsOnUnit() const { return anchorUnit != nullptr; }
    // The team of the world's active player; -1 without one.
    int32_t ActiveTeamIndex() const;

    World* world = nullptr;
    WorldClientRoles* client = nullptr;
    int32_t _tick = -1;
    bool _isVisibleInMainView = false;
    float startTime = -1.0f;
    WorldPingType pingType = WorldPingType::Invalid;
    Entity* anchorUnit = nullptr;
    Vector3 anchorPosition = Vector3(0.0f, 0.0f, 0.0f);
    Entity* sender = nullptr;

private:
    // The hero of the sender's player; null without one.
    Entity* SenderHero() const;
    // The layer of the def's 3D look; null, reported, outside the list.
    const PingMainViewRenderData* Layer(int32_t layerIndex) const;
};
