/*
 * Ties one effect and its spawn sound to an owner entity, and reads the place and visibility from
 * that owner whenever the effect system asks. Start stores the request and CreateEffect tries to
 * meet it; what an unseen owner holds back stays stored for Update to try again. Update also
 * stamps lastRenderUpdate with the frame count, which ShouldStopEffect and IsVisible compare with
 * the current one. SetOwnerEntity must come before Start and Update, and ClearOwnerEntity before
 * destruction.
 */
#include "Game/Effect/EntityEffectHook.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/Effect.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectId.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
const char* HookedEffectName(const EffectId* effectId)
{
    return effectId != nullptr ? effectId->GetName() : "NULL EffectId";
}

const char* HookOwnerDefName(const Entity& entity)
{
    return entity.Def() != nullptr ? entity.Def()->entityDefId.GetName() : "";
}

// Null for no entity, an entity in no world, or a world without a client. The visibility checks
// take null as not visible, while FindEffectSystem goes on to ask the unit's viewer.
WorldClientRoles* HookOwnerClient(const Entity* entity)
{
    return entity != nullptr && entity->World() != nullptr ? entity->World()->GetWorldClient() : nullptr;
}
} // namespace

EntityEffectHook::EntityEffectHook(EntityType ownerType)
    : ownerEntityType(ownerType)
{
}

EntityEffectHook::~EntityEffectHook()
{
    ASSERT_AS(_ownerEntity == nullptr, "ownerEntity == NULL");
    ASSERT_AS(spawnSoundInstance == nullptr, "spawnSoundInstance == NULL");
    // A sound kept against the contract must not call back into a hook that is gone.
    if (spawnSoundInstance != nullptr)
        spawnSoundInstance->callback = nullptr;
    ReleaseParticleEffectState();
}

void EntityEffectHook::SetOwnerEntity(Entity* entity)
{
    ASSERT_AS(_ownerEntity == nullptr, "ownerEntity == NULL");
    if (!ASSERT_AS(entity != nullptr, "_ownerEntity != NULL"))
        return;
    ASSERT_AS(entity->Def() != nullptr && entity->Def()->entityType == ownerEntityType,
              "_ownerEntity->Type() == ownerEntityType");
    _ownerEntity = entity;
}

void EntityEffectHook::ClearOwnerEntity(const Entity* entity)
{
    if (_ownerEntity == nullptr)
        return;
    ASSERT_AS(_ownerEntity == entity, "ownerEntity == _ownerEntity");
    _ownerEntity = nullptr;
    // The effect has no place without its owner: left on the hook it would ask an unbound hook
    // where it is at every step. Let go, it ends at its system's next update.
    DetachEffect();
    StopSpawnSound();
}

void EntityEffectHook::Start(const EffectId* newEffectId, const SoundId* newSoundId, bool newCanPlayIfNotDetected,
                             MeshPointId newMeshPointId, Entity* newBeamEndEntity, MeshPointId newBeamEndMeshPointId,
                             bool newDetachSpawnSound)
{
    // Leaves before anything is reset, so without the definition system the previous run and its
    // stored ids stay as they were.
    if (g_effectDefSystem == nullptr)
        return;
    // Negative means no clean-up has begun. Without the reset, StartCleanUp would keep the time of
    // the previous run for the new one.
    cleanUpStartTime = -1.0f;
    // The old effect and sound go first because CreateEffect fills only what is missing: one still
    // held would make it skip its successor.
    DetachEffect();
    StopSpawnSound();
    effectId = newEffectId;
    soundId = newSoundId;
    canPlayIfNotDetected = newCanPlayIfNotDetected;
    meshPointId = newMeshPointId;
    beamEndEntity = newBeamEndEntity;
    beamEndMeshPointId = newBeamEndMeshPointId;
    detachSpawnSound = newDetachSpawnSound;
    ASSERT_AS(spawnSoundInstance == nullptr, "spawnSoundInstance == NULL");
    // Nothing is created while the owner is unseen. Update makes up for that later, except with
    // detachSpawnSound: a detached sound leaves no instance behind, so Update could not tell it
    // had played and would start it again on each tick.
    CreateEffect();
}

void EntityEffectHook::StartCleanUp()
{
    // Only the first call records the time. If the effect was 2 seconds old then, a second call at
    // 3 seconds leaves 2 in place, so the wind-down is not prolonged.
    if (cleanUpStartTime < 0.0f)
        cleanUpStartTime = GetEffect() != nullptr ? GetEffect()->timeElapsed : 0.0f;
    // A spawn sound outlives the start of the clean-up only while a valid effect carries it.
    if (!HasValidEffect())
        StopSpawnSound();
}

void EntityEffectHook::Update()
{
    if (!ASSERT_AS(_ownerEntity != nullptr, "ownerEntity != NULL"))
        return;
    // Not refreshed: the effect reads as hidden and ends.
    if (!IsOwnerProxy() && !IsOwnerSeen())
        return;
    // Stamped only past the visibility check above. A proxy has no world and so no frame clock:
    // its stamp is -1, which switches the frame comparisons off.
    lastRenderUpdate = CurrentFrameCount();
    // An effect not created while its owner was out of sight starts once the owner is seen.
    if (!detachSpawnSound && !IsCleaningUp() &&
        ((GetEffect() == nullptr && HasValidEffect()) || (spawnSoundInstance == nullptr && HasValidSound())))
        CreateEffect();
    if (spawnSoundInstance != nullptr && soundId != nullptr && soundId->GetSoundDef() != nullptr &&
        soundId->GetSoundDef()->is3d)
        spawnSoundInstance->Set3DAttributes(GetBasis().position, Vector3());
}

void EntityEffectHook::CreateEffect()
{
    ProfilerScope scope("EntityEffectHook:CreateEffect");
    if (!ASSERT_AS(_ownerEntity != nullptr, "ownerEntity != NULL"))
        return;
    // Without an effect system the sound is not played either, as this return comes before both.
    EffectSystem* effectSystem = FindEffectSystem();
    if (effectSystem == nullptr)
        return;
    // canPlayIfNotDetected lifts only the detection check in IsOwnerSeen below; the client must
    // still show the owner's unit.
    if (!IsOwnerProxy() && !IsOwnerPotentiallyVisible())
        return;
    if (!IsOwnerSeen())
        return;
    if (GetEffect() == nullptr && HasValidEffect())
    {
        const ParticleEffectState* state = GetParticleEffectState();
        if (state != nullptr && state->hasData)
        {
            ProfilerScope resumed("CreateEffect0");
            effectSystem->CreateEffectWithState(effectId->GetDef(), this, state);
        }
        else
        {
            ProfilerScope fresh("CreateEffect1");
            effectSystem->CreateEffect(effectId->GetDef(), this);
        }
    }
    // Checked apart from the effect, so a hook with only a sound works, and a missing sound can be
    // added while the effect runs.
    if (spawnSoundInstance == nullptr && HasValidSound())
        PlaySpawnSound();
    // Keeps a new effect from looking stale before the next Update. With an old stamp of 120 and a
    // creation in frame 150, ShouldStopEffect would otherwise see two different frames and ask for
    // its end.
    if (!IsOwnerProxy())
        lastRenderUpdate = CurrentFrameCount();
}

void EntityEffectHook::PlaySpawnSound()
{
    if (g_soundSystem == nullptr)
        return;
    PlaySoundParams params;
    // soundId is used unchecked here: the caller must have passed HasValidSound first.
    params.def = soundId->GetSoundDef();
    // A proxy's sound takes the front-end volume from the world constants, or full volume while
    // there are none.
    params.volume = IsOwnerProxy() && g_worldConst != nullptr ? g_worldConst->sound.frontEndOverrideVolumeScalar : 1.0f;
    SoundInstance* instance = nullptr;
    if (params.def->is3d)
    {
        ProfilerScope scope("PlaySound3d");
        params.position = GetBasis().position;
        instance = g_soundSystem->PlaySound3d(params);
    }
    else
    {
        ProfilerScope scope("PlaySound2d");
        instance = g_soundSystem->PlaySound2d(params);
    }
    // A detached sound gets neither callback nor stored pointer, so the hook can no longer fade it
    // and may be destroyed while it plays.
    if (instance == nullptr || detachSpawnSound)
        return;
    // Through this callback the hook learns that the sound has finished and drops its pointer to
    // the instance.
    instance->callback = this;
    spawnSoundInstance = instance;
}

void EntityEffectHook::StopSpawnSound()
{
    if (spawnSoundInstance == nullptr)
        return;
    spawnSoundInstance->StartFade(0.0f, kSpawnSoundFadeSeconds);
    // Cut while the fade still runs: the hook may hold a new sound by the time the old one ends,
    // and a late callback would fade the new one.
    spawnSoundInstance->callback = nullptr;
    spawnSoundInstance = nullptr;
}

void EntityEffectHook::OnSoundInstanceFinished(SoundInstance* soundInstance)
{
    ASSERT_AS(spawnSoundInstance == soundInstance, "spawnSoundInstance == soundInstance");
    StopSpawnSound();
}

// Covers the beam end only; an owner that leaves is unbound through ClearOwnerEntity.
void EntityEffectHook::ForgetEntity(const Entity* entity)
{
    if (entity != nullptr && beamEndEntity == entity)
        beamEndEntity = nullptr;
}

Basis EntityEffectHook::GetBasis()
{
    return GetOwnerBasis(_ownerEntity, meshPointId);
}

// The beam end is read as the hook's own owner kind, so a unit hook needs a unit there and an
// add-on hook an add-on. For an add-on the same mesh index serves both ends.
Basis EntityEffectHook::GetBeamEndBasis()
{
    return beamEndEntity != nullptr ? GetOwnerBasis(beamEndEntity, beamEndMeshPointId) : Basis();
}

Basis EntityEffectHook::GetMeshPointBasis(MeshPointId pointId)
{
    return GetOwnerBasis(_ownerEntity, pointId);
}

bool EntityEffectHook::ShouldStopEffect()
{
    const Effect* effect = GetEffect();
    // Such an effect is never stopped from here, even when its owner goes out of sight.
    if (effect != nullptr && effect->def != nullptr && effect->def->simulateIfNotVisible)
        return false;
    // Update must have run in the current frame before this is asked: a stamp of 41 in frame 42
    // ends the effect. A stamp of -1 skips the comparison.
    if (lastRenderUpdate != -1 && lastRenderUpdate != CurrentFrameCount())
        return true;
    return !IsOwnerProxy() && !IsOwnerSeen();
}

bool EntityEffectHook::IsVisible()
{
    if (!IsOwnerProxy() && !IsOwnerSeen())
        return true;
    return lastRenderUpdate == -1 || lastRenderUpdate == CurrentFrameCount();
}

// An add-on's effect takes the scale of the unit that carries the add-on; without a unit the scale
// is 1.
float EntityEffectHook::GetRenderScale()
{
    Entity* unit = OwnerUnit();
    const IUnit* owner = unit != nullptr ? unit->IUnit() : nullptr;
    return owner != nullptr ? owner->effects.GetEffectRenderScale() : 1.0f;
}

void EntityEffectHook::OnEffectRemoved(Effect&)
{
    StopSpawnSound();
}

Basis EntityEffectHook::GetOwnerBasis(Entity* entity, MeshPointId pointId) const
{
    if (!ASSERT_AS(entity != nullptr, "entity != NULL"))
        return Basis();
    switch (ownerEntityType)
    {
    case EntityType::Unit:
        return GetUnitBasis(*entity, pointId);
    case EntityType::Addon:
        return GetAddonBasis(*entity, pointId);
    default:
        return Basis();
    }
}

Basis EntityEffectHook::GetUnitBasis(Entity& entity, MeshPointId pointId) const
{
    IUnit* unit = entity.IUnit();
    if (!ASSERT_AS(unit != nullptr, "entity->IUnit() != NULL"))
        return Basis();
    const Basis& render = unit->basis.GetRenderBasis();
    if (pointId == MeshPointId::Invalid)
        return render;
    const Mesh* mesh = unit->mesh.GetMesh();
    // OverheadOverride is let through even without a mesh or such a point on it, and is left to
    // GetMeshPoint. For other points a failure gives the identity basis, not the unit's own.
    if (pointId != MeshPointId::OverheadOverride && (mesh == nullptr || !mesh->HasPoint(pointId)))
    {
        REPORT_ERROR("MeshPointId::%s does not exist, requested from unit %s by effect %s.", NameOrEmpty(pointId),
                     HookOwnerDefName(entity), HookedEffectName(effectId));
        return Basis();
    }
    // The point is relative to the unit, with the visual scale already applied, and the render
    // basis then places it in the world.
    return Basis::Combine(unit->mesh.GetMeshPoint(pointId, unit->render.GetVisualScale()), render);
}

Basis EntityEffectHook::GetAddonBasis(Entity& entity, MeshPointId pointId) const
{
    const IAddon* addon = entity.IAddon();
    // The index starts at -1, so SetAddonMeshIndex has to be called before the first basis is
    // asked for.
    if (!ASSERT_AS(addon != nullptr, "entity->IAddon() != NULL") ||
        !ASSERT_AS(addon->Meshes().IsIndexValid(addonMeshIndex), "IsIndexValid(i)"))
        return Basis();
    const Mesh* mesh = addon->Meshes()[addonMeshIndex];
    const Entity* ownerUnit = addon->OwnerUnit();
    // Unlike for a unit, there is no shortcut for MeshPointId::Invalid: the mesh must have the
    // point.
    if (mesh == nullptr || ownerUnit == nullptr || !mesh->HasPoint(pointId))
    {
        REPORT_ERROR("MeshPointId::%s does not exist, requested from addon %s by effect %s.", NameOrEmpty(pointId),
                     HookOwnerDefName(entity), HookedEffectName(effectId));
        return Basis();
    }
    Basis point;
    mesh->GetPointBasis(pointId, point);
    // Only the offset is scaled, not the orientation: a point 2 above the mesh origin moves to 3
    // at a visual scale of 1.5.
    point.position = point.position * ownerUnit->IUnit()->render.GetVisualScale();
    return Basis::Combine(point, addon->GetMeshBasis(addonMeshIndex));
}

Entity* EntityEffectHook::OwnerUnit() const
{
    if (_ownerEntity == nullptr)
        return nullptr;
    if (ownerEntityType == EntityType::Addon)
    {
        const IAddon* addon = _ownerEntity->IAddon();
        Entity* unit = addon != nullptr ? addon->OwnerUnit() : nullptr;
        // A non-null answer always has a unit interface, which lets callers use IUnit() without
        // checking it again.
        return unit != nullptr && unit->IUnit() != nullptr ? unit : nullptr;
    }
    return _ownerEntity->IUnit() != nullptr ? _ownerEntity : nullptr;
}

// An unbound hook does not count as a proxy, although it has no world either.
bool EntityEffectHook::IsOwnerProxy() const
{
    return _ownerEntity != nullptr && _ownerEntity->World() == nullptr;
}

bool EntityEffectHook::IsOwnerPotentiallyVisible() const
{
    const Entity* unit = OwnerUnit();
    const WorldClientRoles* client = HookOwnerClient(unit);
    return client != nullptr && client->IsUnitShown(*unit);
}

bool EntityEffectHook::IsOwnerSeen() const
{
    if (IsOwnerProxy() || canPlayIfNotDetected)
        return true;
    const Entity* unit = OwnerUnit();
    if (unit == nullptr)
        return false;
    const IUnitDef* def = unit->IUnit()->Def();
    // A unit whose definition keeps it out of the grids counts as seen without asking the active
    // player's detection.
    if (def != nullptr && !def->isInGrids)
        return true;
    WorldClientRoles* client = HookOwnerClient(unit);
    return client != nullptr && client->GetActivePlayer().IsUnitDetected(unit);
}

EffectSystem* EntityEffectHook::FindEffectSystem() const
{
    // The effects of an owner in a match run in its client's view. A proxy's viewer hands its own
    // effect system to the unit's effects, which answer here once they join the unit.
    const WorldClientRoles* client = HookOwnerClient(_ownerEntity);
    if (client != nullptr)
        return client->GetEffectSystem();
    const Entity* unit = OwnerUnit();
    const IWorldEffects* viewer =
        unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->effects.GetWorldEffects() : nullptr;
    return viewer != nullptr ? viewer->GetEffectSystem() : nullptr;
}

int32_t EntityEffectHook::CurrentFrameCount() const
{
    const World* world = _ownerEntity != nullptr ? _ownerEntity->World() : nullptr;
    const UnitRenderClock* clock = world != nullptr ? world->GetUnitRenderClock() : nullptr;
    return clock != nullptr ? clock->GetFrameCounter() : -1;
}

bool EntityEffectHook::HasValidEffect() const
{
    return effectId != nullptr && effectId->IsValid();
}

bool EntityEffectHook::HasValidSound() const
{
    return soundId != nullptr && soundId->IsValid();
}
