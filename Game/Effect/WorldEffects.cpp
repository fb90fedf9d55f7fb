/*
 * Turns the world's effect requests into point and projectile effects and keeps them until they
 * end. The Play methods drop what the active player may not see, work out placements from
 * entities, mesh points or plain positions, and pass a parameter object to the Create methods,
 * which take a node from a pool sized at setup. Update advances both lists and erases finished
 * effects. Buff effects are instead started and wound down through the hooks of the buff itself.
 * The pools must be set up before the first effect and outlast the nodes in the lists.
 */
#include "Game/Effect/WorldEffects.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectId.h"
#include "Core/Math/Matrix33.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Effect/EntityEffectHookPair.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/ProjectileEffectParams.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitMesh.h"
#include "Game/World/Const/UnitConstEffect.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>

namespace
{
// Shorter than this a flight gives no heading.
constexpr float kWorldEffectsMinFlightLength = 0.0001f;

// Looking from one place to another, up the world's up axis; along +X when they coincide.
Matrix33 WorldEffectsFacingRotation(const Vector3& from, const Vector3& to)
{
    // The length test catches coinciding ends, such as a missile fired at its own position, where
    // the difference has no usable direction to build a rotation from.
    Vector3 forward = to - from;
    if (forward.Length() < kWorldEffectsMinFlightLength)
        forward = Vector3(1.0f, 0.0f, 0.0f);
    Matrix33 rotation;
    rotation.SetFromForwardAndUp(forward, Vector3(0.0f, 1.0f, 0.0f));
    return rotation;
}

// Erases every effect whose update answers false; the rest stay in order.
template <typename Effect>
void UpdateWorldEffectList(List<Effect>& effects)
{
    typename List<Effect>::Iterator it = effects.Begin();
    while (it != effects.End())
    {
        // Erase hands back the iterator after the removed effect, so the loop advances only when
        // the effect stays; advancing after an erase too would skip the next effect's update.
        if (it->Update())
            ++it;
        else
            it = effects.Erase(it);
    }
}
} // namespace

WorldEffects::WorldEffects(WorldClientRoles* worldClient_)
    : worldClient(worldClient_)
{
}

// The lists are cleared before the pools go, because their nodes come from those pools. The
// IsSetup tests cover an object whose pools were never set up.
WorldEffects::~WorldEffects()
{
    ASSERT_AS(pointEffects.Count() == 0, "pointEffects.effects.Count() == 0");
    ASSERT_AS(projectileEffects.Count() == 0, "projectileEffects.effects.Count() == 0");
    pointEffects.Clear();
    projectileEffects.Clear();
    if (pointEffectNodes.IsSetup())
        pointEffectNodes.Teardown();
    if (projectileEffectNodes.IsSetup())
        projectileEffectNodes.Teardown();
}

void WorldEffects::SetupPools(int32_t maxPointEffectCount, int32_t maxProjectileEffectCount)
{
    // A second setup is refused and leaves both pools as they are, since effects may already
    // occupy their nodes.
    if (!ASSERT(!pointEffectNodes.IsSetup() && !projectileEffectNodes.IsSetup()))
        return;
    // The clamp comes before the cast to unsigned: a setting of -5 gives a pool of 1, whereas
    // casting it first would ask for over four billion nodes.
    pointEffectNodes.Setup(List<PointEffect>::kNodeSize, static_cast<uint32_t>(std::max(maxPointEffectCount, 1)));
    projectileEffectNodes.Setup(List<ProjectileEffect>::kNodeSize,
                                static_cast<uint32_t>(std::max(maxProjectileEffectCount, 1)));
}

void WorldEffects::SetupPoolsFromSettings()
{
    if (g_gameSettings == nullptr)
        SetupPools(kDefaultMaxEffectCount, kDefaultMaxEffectCount);
    else
        SetupPools(g_gameSettings->MaxPointEffectCount.GetValue(), g_gameSettings->MaxProjectileEffectCount.GetValue());
}

// With a client the time follows the simulation, so it stands still when ticks do: tick 250 gives
// 2.5 seconds. A client that has no world yet reads 0.
float WorldEffects::GetTime() const
{
    if (worldClient == nullptr)
        return static_cast<float>(RealTime::GetMilliseconds()) / 1000.0f;
    const World* world = worldClient->GetWorld();
    return world != nullptr ? static_cast<float>(world->GetTick()) * kSecondsPerTick : 0.0f;
}

void WorldEffects::CreatePointEffect(const PointEffectParams& params)
{
    if (disabled)
        return;
    // The free node is checked before PushBack, which needs one from the pool. A full pool drops
    // the new request and leaves running effects alone.
    if (!pointEffects.HasFreeNode())
    {
        OUTPUT_PRINT("*** WARNING *** No more available nodes to create point effects.");
        return;
    }
    pointEffects.PushBack().Initialise(*this, params);
}

void WorldEffects::CreateProjectileEffect(const ProjectileEffectParams& params)
{
    if (disabled)
        return;
    if (!projectileEffects.HasFreeNode())
    {
        OUTPUT_PRINT("*** WARNING *** No more available nodes to create projectile effects.");
        return;
    }
    projectileEffects.PushBack().Initialise(*this, params);
}

void WorldEffects::Update()
{
    if (disabled)
        return;
    ProfilerScope scope("WorldEffects::Update");
    {
        ProfilerScope points("pointEffects");
        UpdateWorldEffectList(pointEffects);
    }
    {
        ProfilerScope projectiles("pointEffects");
        UpdateWorldEffectList(projectileEffects);
    }
}

// Visits every effect of both kinds, since either may be placed on the entity; it has to run while
// the entity still exists, as placements are frozen from where it is.
void WorldEffects::ReleaseEntity(const Entity& entity)
{
    if (disabled)
        return;
    for (PointEffect& effect : pointEffects)
        effect.ReleaseEntity(entity);
    for (ProjectileEffect& effect : projectileEffects)
        effect.ReleaseEntity(entity);
}

void WorldEffects::Clear()
{
    if (disabled)
        return;
    pointEffects.Clear();
    projectileEffects.Clear();
}

// Without a client there is no player to filter for, so every visibility passes, even Invalid.
bool WorldEffects::IsVisible(const WorldEffectClientVisibility& visibility) const
{
    if (worldClient == nullptr)
        return true;
    const WorldClientActivePlayerView& active = worldClient->GetActivePlayer();
    return visibility.IsVisibleFor(active.PlayerIndex(), active.TeamIndex());
}

// Answers false for a null entity, for one that is no unit, and whenever there is no client.
// Callers can therefore pass an optional target without testing it first.
bool WorldEffects::IsUnitPotentiallyVisible(const Entity* entity) const
{
    return entity != nullptr && entity->IUnit() != nullptr && worldClient != nullptr &&
           worldClient->IsUnitShown(*entity);
}

bool WorldEffects::IsPositionSeen(const Vector3& position) const
{
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    if (world == nullptr)
        return false;
    const DetectGrid& grid = world->GetDetectGrid();
    // A negative tile means the position lies off the grid. It is tested first below, so the
    // detection lookup only gets a tile on the grid.
    const int32_t tile = grid.GetTileIndex(position);
    const int32_t teamIndex = worldClient->GetActivePlayer().TeamIndex();
    // Without a team (a spectator) every place is seen, as every unit is.
    return tile >= 0 && (teamIndex == -1 || grid.IsTileDetectedByTeam(tile, teamIndex));
}

void WorldEffects::PlayPointEffect(const PlayPointEffectParams& params)
{
    if (disabled || !IsVisible(params.clientVisibility))
        return;
    WorldEffectBasis basis(params.position);
    if (params.sourceEntity != nullptr)
    {
        // One visible end is enough: a beam from a hidden source to a visible target still shows.
        // Without a target only the source counts.
        if (!IsUnitPotentiallyVisible(params.sourceEntity) && !IsUnitPotentiallyVisible(params.targetEntity))
            return;
        basis = WorldEffectBasis::CreateForEntity(params.sourceEntity, params.sourcePoint, params.sourceSpace);
    }
    else if (worldClient != nullptr && !IsPositionSeen(params.position))
        return;
    PointEffectParams point(params.effect, params.sound, basis);
    // The request has a single time with two meanings: 1.5 is either how long the effect lasts or
    // how long it waits before starting, never both.
    if (params.timeIsDuration)
    {
        point.hasDuration = true;
        point.duration = params.time;
    }
    else
        point.delay = params.time;
    // A target entity turns the effect into a beam, with the basis above as its start and the
    // target as its end.
    if (params.targetEntity != nullptr)
    {
        point.beamEndBasis =
            WorldEffectBasis::CreateForEntity(params.targetEntity, params.targetPoint, params.targetSpace);
        point.hasBeamEndBasis = true;
    }
    CreatePointEffect(point);
}

// Plays up to two effects: a burst at the source, then the flight. The burst depends only on the
// source being seen and is made first, so it shows even when the flight is dropped by one of the
// later checks.
void WorldEffects::PlayProjectileEffect(const PlayProjectileEffectParams& params)
{
    if (disabled || !IsVisible(params.clientVisibility) || params.sourceEntity == nullptr)
        return;
    Entity& source = *params.sourceEntity;
    const bool isSourceSeen = IsUnitPotentiallyVisible(&source);
    if (isSourceSeen && (params.spawnEffect != nullptr || params.spawnSound != nullptr))
        CreatePointEffect(
            PointEffectParams(params.spawnEffect, params.spawnSound,
                              WorldEffectBasis::CreateForEntity(&source, params.sourcePoint, params.sourceSpace)));
    if (params.travelEffect == nullptr || !params.travelEffect->IsValid() || source.IUnit() == nullptr)
        return;

    Vector3 sourcePoint;
    WorldEffectBasis::GetMeshPointGroupPosition(source, params.sourcePoint, sourcePoint);
    // The mesh point is local to the unit; the render basis takes it into the world, so the flight
    // leaves from where the unit is drawn.
    const Vector3 from = source.IUnit()->basis.GetRenderBasis().TransformPoint(sourcePoint);
    WorldEffectBasis targetBasis(params.targetPosition);
    if (Entity* target = params.targetEntity; target != nullptr)
    {
        IUnit* targetUnit = target->IUnit();
        if (!ASSERT_AS(targetUnit != nullptr, "entity->IUnit() != NULL"))
            return;
        Vector3 offset;
        // A point can only be picked when a group is asked for and the unit has both a skin
        // definition and a mesh. The pick also fills in the offset, scaled to the unit's visual
        // size.
        const MeshPointId point =
            params.targetPoint != UnitMeshPointGroupId::Invalid && targetUnit->skins.GetCurrentSkinDef() != nullptr &&
                    targetUnit->mesh.GetMesh() != nullptr
                ? targetUnit->mesh
                      .PickGroupMeshPointOffset(params.targetPoint, targetUnit->render.GetVisualScale(), offset)
                      .id
                : MeshPointId::Invalid;
        // Without the group's point the flight ends on the unit itself.
        if (point != MeshPointId::Invalid)
            targetBasis.Set(offset, WorldEffectBasisSpace::MeshPoint, WorldEffectBasisSpace::Entity, Matrix33(), target,
                            point);
        else
            targetBasis.SetEntity(target);
        // The heading depends on where the flight ends, so the target basis is first set without
        // it, then read in world space, then set again with the same position and the facing
        // added.
        const Matrix33 facing = WorldEffectsFacingRotation(from, targetBasis.GetWorldBasis().position);
        targetBasis.Set(targetBasis.Position(), targetBasis.PositionSpace(), WorldEffectBasisSpace::Entity, facing,
                        target, point);
    }
    else
        targetBasis = WorldEffectBasis(params.targetPosition, WorldEffectsFacingRotation(from, params.targetPosition));
    // Read back from the finished basis, so that unit targets and plain positions share the checks
    // below.
    const Vector3 to = targetBasis.GetWorldBasis().position;
    const WorldEffectBasis sourceBasis(from, WorldEffectsFacingRotation(from, to));

    // Starts true because without a client the source never counts as seen; a front-end viewer
    // would otherwise drop every flight at the last check.
    bool isTargetSeen = true;
    if (worldClient != nullptr)
    {
        const World* world = worldClient->GetWorld();
        // A flight ending off the grid is dropped even when its source is in plain view.
        if (world == nullptr || world->GetDetectGrid().GetTileIndex(to) < 0)
            return;
        isTargetSeen = IsPositionSeen(to);
    }
    // Either end in view is enough, so a missile from a hidden unit shows when it lands in a seen
    // place.
    if (!isSourceSeen && !isTargetSeen)
        return;
    ProjectileEffectParams projectile(params.travelSound, sourceBasis, params.travelEffect, targetBasis,
                                      params.travelTime, params.initialAngle, params.hitEffect, params.hitSound);
    projectile.delay = params.delayTime;
    CreateProjectileEffect(projectile);
}

void WorldEffects::PlayBuffEffect(const Entity& buff, const PlayPointEffectParams& params, bool canPlayIfNotDetected)
{
    // The hooks are the buff's presentation, which the view drives.
    IBuff* ibuff = const_cast<Entity&>(buff).IBuff();
    // The disabled test comes first, so a disabled view neither starts hooks nor raises the
    // assertion for an entity that is no buff.
    if (disabled || !ASSERT_AS(ibuff != nullptr, "buff->IBuff() != NULL"))
        return;
    ibuff->EffectHooks().Start(params.effect, params.sound, canPlayIfNotDetected,
                               GroupMeshPointOf(params.sourceEntity, params.sourcePoint), params.targetEntity,
                               GroupMeshPointOf(params.targetEntity, params.targetPoint), false);
}

void WorldEffects::StopBuffEffects(const Entity& buff)
{
    IBuff* ibuff = const_cast<Entity&>(buff).IBuff();
    // An entity that is no buff is ignored quietly here, as there is nothing to wind down.
    if (!disabled && ibuff != nullptr)
        ibuff->EffectHooks().StartCleanUp();
}

void WorldEffects::PlayUnitEffect(Entity& unit, const UnitConstEffect& effect)
{
    // Either id may be missing. Passing null for the missing one lets a sound play without an
    // effect and the other way round; with neither, no pool node is spent.
    const bool hasEffect = effect.effectId.IsValid();
    const bool hasSound = effect.soundId.IsValid();
    if (disabled || (!hasEffect && !hasSound) || !IsUnitPotentiallyVisible(&unit))
        return;
    WorldEffectBasis basis;
    if (effect.attachPoint != MeshPointId::Invalid)
        basis.SetMeshPoint(&unit, effect.attachPoint);
    else
        basis.SetEntity(&unit);
    CreatePointEffect(
        PointEffectParams(hasEffect ? &effect.effectId : nullptr, hasSound ? &effect.soundId : nullptr, basis));
}

// The checks for skin definition and mesh come before the pick, which needs both. Invalid is also
// the answer for a null entity or one that is no unit.
MeshPointId WorldEffects::GroupMeshPointOf(const Entity* entity, UnitMeshPointGroupId groupId)
{
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (unit == nullptr || groupId == UnitMeshPointGroupId::Invalid || unit->skins.GetCurrentSkinDef() == nullptr ||
        unit->mesh.GetMesh() == nullptr)
        return MeshPointId::Invalid;
    return unit->mesh.PickGroupMeshPoint(groupId).id;
}

// An entity that is no unit gets 1, which leaves the effect at its own size.
float WorldEffects::GetEffectRenderScale(Entity& unit)
{
    const IUnit* iunit = unit.IUnit();
    return iunit != nullptr ? iunit->effects.GetEffectRenderScale() : 1.0f;
}
