// The effects a view shows that belong to no entity: bursts at a point or on a unit ("point
// effects") and missiles flying from a source to a target ("projectile effects"). The world asks
// for them through IWorldEffects; each client decides for itself what its player may see, and
// nothing here feeds back into the world. A match client owns one for its world, a front-end
// viewer one without a client.
//
// Both kinds live in lists whose nodes come from fixed pools, so a burst of abilities never
// allocates: a request that finds its pool full is dropped with a warning. Main thread only.
#pragma once

#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PointEffect.h"
#include "Game/Effect/ProjectileEffect.h"

#include <cstdint>

class Camera;
class EffectSystem;
class PointEffectParams;
class ProjectileEffectParams;
class WorldClientRoles;

class WorldEffects : public IWorldEffects
{
public:
    static constexpr int32_t kDefaultMaxEffectCount = 2000;
    static constexpr float kSecondsPerTick = 0.01f;

    // worldClient is null in a front-end viewer; it must outlive this.
    explicit WorldEffects(WorldClientRoles* worldClient);
    // Empty by now (Clear); the pools are torn down.
    virtual ~WorldEffects();
    WorldEffects(const WorldEffects&) = delete;
    WorldEffects& operator=(const WorldEffects&) = delete;

    // The pools at the counts given, each at least 1. Once, before the first effect.
    void SetupPools(int32_t maxPointEffectCount, int32_t maxProjectileEffectCount);
    // The sizes of the game's settings group "WorldEffects" (the defaults without one).
    void SetupPoolsFromSettings();
    // What creates the effects; none until the owner sets it. Not owned.
    void SetEffectSystem(EffectSystem* system) { effectSystem = system; }
    // The camera of the view the effects show in, which a start in view needs; none in a client
    // that draws nothing. Not owned.
    void SetViewCamera(Camera* camera) { viewCamera = camera; }
    // While disabled nothing is created, updated, released or cleared.
    void SetDisabled(bool isDisabled) { disabled = isDisabled; }

    // Seconds of match time with a client (its world's tick x 0.01), real seconds without one.
    float GetTime() const;

    // One effect from its pool; nothing shows before the next Update.
    void CreatePointEffect(const PointEffectParams& params);
    void CreateProjectileEffect(const ProjectileEffectParams& params);
    // Once per client tick, after the main view's and before the effect system's: every effect
    // advances, and those no longer alive are removed.
    void Update();
    // The entity is about to leave the world: every placement on it is frozen where it is.
    void ReleaseEntity(const Entity& entity) override;
    // Every effect destroyed: the match view is reset or torn down.
    void Clear();

    // The world's requests, filtered by what this client's player may see.
    bool IsVisible(const WorldEffectClientVisibility& visibility) const override;
    void PlayPointEffect(const PlayPointEffectParams& params) override;
    void PlayProjectileEffect(const PlayProjectileEffectParams& params) override;
    // On the buff's pair of hooks, at the mesh points of the groups asked for; a sound that
    // belongs to the run fades with it.
    void PlayBuffEffect(const Entity& buff, const PlayPointEffectParams& params, bool canPlayIfNotDetected) override;
    // Both of the buff's hooks wind down.
    void StopBuffEffects(const Entity& buff) override;
    // Only where the unit may be seen, as every effect on a unit.
    void PlayUnitEffect(Entity& unit, const UnitConstEffect& effect) override;

    // The scale of effects that scale with the unit they are on.
    static float GetEffectRenderScale(Entity& unit);

    bool HasWorldClient() const { return worldClient != nullptr; }
    WorldClientRoles* GetWorldClient() const { return worldClient; }
    EffectSystem* GetEffectSystem() const override { return effectSystem; }
    Camera* GetViewCamera() const { return viewCamera; }
    bool IsDisabled() const { return disabled; }
    // In the order they were made.
    List<PointEffect>& GetPointEffects() { return pointEffects; }
    const List<PointEffect>& GetPointEffects() const { return pointEffects; }
    List<ProjectileEffect>& GetProjectileEffects() { return projectileEffects; }
    const List<ProjectileEffect>& GetProjectileEffects() const { return projectileEffects; }

private:
    // Whether the active player's team sees the tile under position; false off the grid.
    bool IsPositionSeen(const Vector3& position) const;
    bool IsUnitPotentiallyVisible(const Entity* entity) const;
    // One mesh point of the unit's group; Invalid (the unit itself) without one.
    static MeshPointId GroupMeshPointOf(const Entity* entity, UnitMeshPointGroupId groupId);

    WorldClientRoles* worldClient;
    EffectSystem* effectSystem = nullptr;
    Camera* viewCamera = nullptr;
    bool disabled = false;
    ListNodeFactory pointEffectNodes{"WorldEffects::PointEffects"};
    ListNodeFactory projectileEffectNodes{"WorldEffects::PointEffects"};
    List<PointEffect> pointEffects{&pointEffectNodes};
    List<ProjectileEffect> projectileEffects{&projectileEffectNodes};
};
