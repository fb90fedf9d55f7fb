// The in-match HUD as the client drives it. The client holds none until the HUD exists: then the
// HUD's calls are skipped and the lines it would show are logged instead.
#pragma once

#include <cstdint>

class Camera;
class Entity;
class World;
class WorldClientGameEventLog;
struct MainViewRenderParams;
struct Vector3;
enum class PingRenderCategory : int32_t;
enum class WorldPingType : int32_t;

class WorldClientHud
{
public:
    virtual void Update(float seconds) = 0;
    // The HUD's render data, loaded with the match's.
    virtual void LoadRenderData() = 0;
    // The HUD listens to the world's events while a match is set up.
    virtual void AttachToWorld(World& world) = 0;
    virtual void DetachFromWorld() = 0;
    virtual void ClearEventLog() = 0;
    // The log the death processing of the client's world writes to; null for a HUD without one.
    virtual WorldClientGameEventLog* GetGameEventLog() { return nullptr; }
    // The client's match was torn down: what the HUD kept of it goes.
    virtual void OnWorldClientTeardown() = 0;
    // The main view's frame: which pings its camera sees, before its scene passes; then the pings
    // of each category, drawn at that category's point of the passes with the frame's painter.
    virtual void RenderUpdatePings(Camera& camera) = 0;
    virtual void RenderMainViewPings(const MainViewRenderParams& params, Camera& camera,
                                     PingRenderCategory category) = 0;
    // A Ping command executed on the client's world: player's ping of type on unit (null for
    // none) or at point.
    virtual void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) = 0;
    // The client released the unit: what the HUD marks on it goes.
    virtual void RemovePingsOfUnit(const Entity& unit) = 0;

protected:
    ~WorldClientHud() = default;
};
