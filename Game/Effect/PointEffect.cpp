/*
 * Plays an effect at a basis taken from its parameters, optionally with a beam end, a fixed
 * duration and a size drawn from a unit. Initialise must come first, as the later answers about
 * place, size and lifetime read what it stores.
 */
#include "Game/Effect/PointEffect.h"

#include "Core/Effect/EffectDef.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMesh.h"

void PointEffect::Initialise(WorldEffects& owner, const PointEffectParams& params)
{
    WorldEffect::Initialise(owner, params.effectId, params.soundId, params.delay);
    basis = params.basis;
    beamEndBasis = params.beamEndBasis;
    hasDuration = params.hasDuration;
    duration = params.duration;
    sizeFromSelectionRadius = params.sizeFromSelectionRadius;
    hasBeamEndBasis = params.hasBeamEndBasis;
}

bool PointEffect::Update()
{
    // The base update runs in either case, but its answer counts only without a duration.
    const bool isAlive = WorldEffect::Update();
    if (!hasDuration)
        return isAlive;
    // A delay still pending keeps it: the duration counts from the start.
    if (StartTime() == kNotStarted)
        return true;
    // Started at 10 with a duration of 3, the effect lives at 12.9 and ends at 13.
    return Owner().GetTime() - StartTime() < duration;
}

bool PointEffect::IsInView(Camera& camera)
{
    return basis.IsInView(camera);
}

Basis PointEffect::GetBasis()
{
    return basis.GetWorldBasis();
}

Basis PointEffect::GetBeamEndBasis()
{
    // The beam end may be asked for only if the parameters gave one.
    ASSERT_AS(hasBeamEndBasis, "hasBeamEndBasis");
    return beamEndBasis.GetWorldBasis();
}

Basis PointEffect::GetMeshPointBasis(MeshPointId meshPointId)
{
    Entity* entity = basis.GetEntity();
    IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    // Without a unit or its mesh there are no points to look up, so the effect's own basis stands
    // in.
    if (unit == nullptr || unit->mesh.GetMesh() == nullptr)
        return GetBasis();
    const Basis point = unit->mesh.GetMeshPoint(meshPointId, unit->render.GetVisualScale());
    return Basis::Combine(point, unit->basis.Basis());
}

void PointEffect::OverrideParticleSize(float& width, float& height)
{
    if (!sizeFromSelectionRadius)
        return;
    Entity* entity = basis.GetEntity();
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (!ASSERT_AS(unit != nullptr, "entity->IUnit() != NULL"))
        return;
    // Twice the radius gives the full width: a radius of 1.5 at a visual scale of 2 makes 6.
    const float size = 2.0f * unit->Def()->ui.selectionRadius * unit->render.GetVisualScale();
    width = size;
    height = size;
}

float PointEffect::GetRenderScale()
{
    const EffectDef* def = Def();
    Entity* entity = basis.GetEntity();
    if (entity == nullptr || def == nullptr || !def->hasDynamicScale)
        return 1.0f;
    return WorldEffects::GetEffectRenderScale(*entity);
}

// Both ends are checked, since either may rest on the leaving entity.
void PointEffect::ReleaseEntity(const Entity& entity)
{
    basis.FreezeIfOn(entity);
    beamEndBasis.FreezeIfOn(entity);
}
