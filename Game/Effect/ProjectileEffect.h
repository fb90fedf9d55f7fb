// A world effect flying from a source to a target along an arc, for its travel time. The target
// is resolved at every query, so the arc bends toward a target that moves. On arrival the flying
// effect winds down, one impact point effect is made where it lands (riding on the target's mesh
// point when it has one), and the projectile goes 5 seconds later.
#pragma once

#include "Game/Effect/WorldEffect.h"
#include "Game/Effect/WorldEffectBasis.h"

class Entity;
class ProjectileEffectParams;

class ProjectileEffect : public WorldEffect
{
public:
    // Seconds from arrival until the projectile is removed, so the flying effect can wind down.
    static constexpr float kRemovalDelay = 5.0f;

    void Initialise(WorldEffects& owner, const ProjectileEffectParams& params);

    bool Update() override;
    // Before arrival where the source or the target is seen; from arrival on where the target is.
    bool IsInView(Camera& camera) override;

    // Where on its arc the projectile is now.
    Basis GetBasis() override;
    Basis GetBeamEndBasis() override;

    // 0 before the launch, 1 from arrival on (at once without a travel time), else the share of
    // the travel time flown.
    float Progress() const;
    bool HasArrived() const { return arrived; }

    // The bases on entity are frozen where they are now: the entity is leaving the world.
    void ReleaseEntity(const Entity& entity);

private:
    WorldEffectBasis sourceBasis;
    WorldEffectBasis targetBasis;
    float travelTime = 0.0f;
    float launchAngle = 0.0f;
    const EffectId* impactEffectId = nullptr;
    SoundId* impactSoundId = nullptr;
    bool arrived = false;
    float removalTime = -1.0f;
};
