// A world effect at one place: in the world, on a unit or on one of its mesh points (followed as
// the unit moves), optionally reaching to a beam end, for as long as its effect runs or for a
// fixed duration after its start.
#pragma once

#include "Game/Effect/WorldEffect.h"
#include "Game/Effect/WorldEffectBasis.h"

class Entity;
class PointEffectParams;

class PointEffect : public WorldEffect
{
public:
    void Initialise(WorldEffects& owner, const PointEffectParams& params);

    // With a duration: alive until duration seconds after the start, whatever the effect does.
    bool Update() override;
    bool IsInView(Camera& camera) override;

    Basis GetBasis() override;
    Basis GetBeamEndBasis() override;
    // On a unit with a mesh: the mesh point on the unit's newest simulated basis.
    Basis GetMeshPointBasis(MeshPointId meshPointId) override;
    // Twice the basis unit's selection radius at its render scale, when asked for.
    void OverrideParticleSize(float& width, float& height) override;
    // The basis unit's effect scale for a definition that scales with its owner; else 1.
    float GetRenderScale() override;

    // The bases on entity are frozen where they are now: the entity is leaving the world.
    void ReleaseEntity(const Entity& entity);

    const WorldEffectBasis& GetPlacement() const { return basis; }

private:
    WorldEffectBasis basis;
    WorldEffectBasis beamEndBasis;
    bool hasDuration = false;
    float duration = 0.0f;
    bool sizeFromSelectionRadius = false;
    bool hasBeamEndBasis = false;
};
