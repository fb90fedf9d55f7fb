/*
 * Shared steps for actions that put new units into the world: they turn looked-up values into
 * counts, ground points, rotations, owners and bounds, and then attach buffs and relations.
 * SetOwner and SetBounds fill the creation params and so must run before the unit is created.
 * AddBuff, Link and AnnounceCreated take the finished unit; Link and JoinClosestWave read its
 * ownership, which must be set by then. The validators report bad definitions and change nothing.
 */
#include "Game/World/Action/CreatedEntities.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/Query/AttachUnitToFamiliarsQuery.h"
#include "Game/Entity/Player/Query/AttachUnitToPetsQuery.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Action/WorldActionBuffApplication.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionVector3.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"

int32_t CreatedEntities::Count(float value)
{
    // Not a number counts as none.
    if (!(value > 0.0f))
        return 0;
    // Compared as a float first: a value beyond the integer range must not wrap.
    if (!ASSERT_AS(value < static_cast<float>(kMaxCount + 1), "count <= CreatedEntities::kMaxCount"))
        return kMaxCount;
    // The fraction is cut off: 2.9 gives 2 and 0.5 gives 0. A value between kMaxCount and
    // kMaxCount + 1 passes the check above and comes out as kMaxCount.
    return static_cast<int32_t>(value);
}

Vector3 CreatedEntities::OnGround(const World& world, float x, float z)
{
    return world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
}

// Takes the rotation from the ability's vector of this type when there is one. Otherwise the new
// unit faces as the fallback unit does, or gets a default matrix when that is no unit either.
Matrix33 CreatedEntities::SpawnRotation(const WorldActionParams& params, WorldActionVector3ValueType valueType,
                                        const Entity* fallbackUnit, const Vector3& spawnPoint)
{
    // The proxy goes first; the source ability stands in only when there is no proxy.
    const Entity* ability = params.proxySourceAbility != nullptr ? params.proxySourceAbility : params.sourceAbility;
    // The type is checked against the range before the lookup, so an unset or out-of-range type
    // leads to the fallback without a report.
    const int32_t index = static_cast<int32_t>(valueType);
    const WorldActionVector3* vector = ability != nullptr && index >= 0 && index < kWorldActionVector3ValueTypeCount
                                           ? WorldActionLookups::FindVector3(*ability, valueType)
                                           : nullptr;
    if (vector != nullptr)
        return vector->GetRotation(fallbackUnit, params, spawnPoint);
    const IUnit* unit = fallbackUnit != nullptr ? fallbackUnit->IUnit() : nullptr;
    return unit != nullptr ? unit->basis.Basis().rotation : Matrix33();
}

// Team and player come from the same place, either the owner unit or the params' ownership, so a
// new unit does not get the team of one and the player of the other.
void CreatedEntities::SetOwner(const WorldActionParams& params, const Entity* ownerUnit, CreateUnitParams& createParams)
{
    const IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    createParams.teamIndex = owner != nullptr ? owner->ownership.TeamIndex() : params.ownershipUnitOwnership.teamIndex;
    createParams.playerIndex =
        owner != nullptr ? owner->ownership.PlayerIndex() : params.ownershipUnitOwnership.playerIndex;
}

void CreatedEntities::SetBounds(const WorldActionParams& params, WorldActionCreatedEntityBoundsType boundsType,
                                WorldActionValueType radiusValue, WorldActionValueType halfWidthValue,
                                WorldActionValueType halfLengthValue, CreateUnitParams& createParams)
{
    switch (boundsType)
    {
    case WorldActionCreatedEntityBoundsType::EntityDefined:
        // The creation params keep the bounds they came with.
        return;
    case WorldActionCreatedEntityBoundsType::BoundingRadius:
    {
        const float radius = params.GetValue(radiusValue, nullptr, nullptr);
        // The check only reports; a radius of zero or less is still stored.
        ASSERT_AS(radius > 0.0f, "boundingRadius > 0.f");
        createParams.boundingRadius = radius;
        return;
    }
    case WorldActionCreatedEntityBoundsType::BoundingBox:
    {
        const float halfLength = params.GetValue(halfLengthValue, nullptr, nullptr);
        const float halfWidth = params.GetValue(halfWidthValue, nullptr, nullptr);
        ASSERT_AS(halfLength > 0.0f && halfWidth > 0.0f, "halfBoundingBoxLength > 0.f && halfBoundingBoxWidth > 0.f");
        // Length runs along x and width along z, and the height is the sum of the two: half length
        // 3 and half width 1 give (3, 4, 1).
        createParams.boundingBoxExtents = Vector3(halfLength, halfLength + halfWidth, halfWidth);
        return;
    }
    default:
        ASSERT(false);
        return;
    }
}

Entity* CreatedEntities::AddBuff(const WorldActionParams& params, Entity* unit, const EntityDefId& buff,
                                 bool copyParentBuffValues, const Vector3& targetPoint, float startDelay)
{
    // An id that is not valid means no buff, and is not reported here; ValidateDefined does that
    // for definitions.
    if (!buff.IsValid() || unit == nullptr || unit->IUnit() == nullptr)
        return nullptr;
    BuffSetup setup = WorldActionBuffApplication::Setup(params, unit);
    // Set after Setup, so the caller's target point and delay replace whatever the setup held for
    // them.
    setup.targetPoint = targetPoint;
    setup.startDelay = startDelay;
    return unit->IUnit()->buffs.AddBuff(buff.GetProxyEntity(), setup, copyParentBuffValues);
}

// Ties a new unit to its owner's pets, familiars or creep camp, or to a wave. Pets and familiars
// share the ownership checks after the switch; the other kinds are finished inside it, and a kind
// not listed does nothing.
void CreatedEntities::Link(WorldActionCreatedEntityLinkType linkType, const Entity* ownerUnit, Entity* newUnit)
{
    switch (linkType)
    {
    case WorldActionCreatedEntityLinkType::OwnerPets:
    case WorldActionCreatedEntityLinkType::OwnerFamiliars:
        break;
    case WorldActionCreatedEntityLinkType::ClosestWaveSpawner:
        JoinClosestWave(newUnit);
        return;
    case WorldActionCreatedEntityLinkType::OwnerCreepCamp:
    {
        const IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
        Entity* camp = owner != nullptr ? owner->creep.CreepCamp() : nullptr;
        if (camp != nullptr && newUnit != nullptr && newUnit->IUnit() != nullptr)
            camp->IUnit()->creepCamp.AddCreep(newUnit, true);
        return;
    }
    default:
        return;
    }
    const IUnit* owner = ownerUnit != nullptr ? ownerUnit->IUnit() : nullptr;
    // A player index of -1 means the owner belongs to no player, so there are no pets or familiars
    // to join.
    if (owner == nullptr || newUnit == nullptr || owner->ownership.PlayerIndex() == -1)
        return;
    Entity* player = newUnit->World()->Players().GetPlayer(owner->ownership.PlayerIndex());
    // The new unit must belong to the owner's player: one created for player 3 does not join the
    // pets of player 2.
    if (player == nullptr || newUnit->IUnit()->ownership.PlayerIndex() != owner->ownership.PlayerIndex())
        return;
    if (linkType == WorldActionCreatedEntityLinkType::OwnerPets)
    {
        AttachUnitToPetsQuery query;
        query.attacherPlayer = player;
        query.targetPlayer = player;
        query.unit = newUnit;
        // The query decides whether there is room or leave to attach; when it refuses, the unit
        // stays in the world without the link.
        if (query.CanAttach())
            player->IPlayer()->pets.AttachUnit(player, newUnit);
        return;
    }
    AttachUnitToFamiliarsQuery query;
    query.attacherPlayer = player;
    query.targetPlayer = player;
    query.unit = newUnit;
    if (query.CanAttach())
        player->IPlayer()->familiars.AttachUnit(player, newUnit);
}

// Finds the wave spawner of the unit's own team nearest to where the unit stands, so both its team
// and its position must be set. When no spawner or wave can be had, that is reported and the unit
// remains without a wave.
void CreatedEntities::JoinClosestWave(Entity* newUnit)
{
    if (newUnit == nullptr || newUnit->IUnit() == nullptr)
        return;
    World* world = newUnit->World();
    const int32_t teamIndex = newUnit->IUnit()->ownership.TeamIndex();
    // A unit of no side has no spawner to find; that is the same fault as a side without one.
    Entity* team =
        teamIndex >= 0 && teamIndex < WorldTeams::kMaxTeamCount ? world->Teams().GetTeam(teamIndex) : nullptr;
    Entity* spawner = team != nullptr && team->ITeam() != nullptr
                          ? team->ITeam()->FindNearestWaveSpawner(newUnit->IUnit()->basis.Basis().position)
                          : nullptr;
    if (!ASSERT_AS(spawner != NULL, "closestWaveSpawner != NULL"))
        return;
    // Each unit gets a wave of its own, so it walks the lane as a wave would and the wave ends with it.
    Entity* wave = spawner->IUnit()->waveSpawner.CreateDynamicWave();
    if (!ASSERT_AS(wave != NULL, "dynamicWave != NULL"))
        return;
    wave->IUnit()->wave.AddUnit(newUnit);
}

// Triggers the unit-created event on the buffs of the callback unit, not on those of the new one;
// without a callback unit nothing happens.
void CreatedEntities::AnnounceCreated(Entity* callbackUnit, Entity* newUnit)
{
    IUnit* unit = callbackUnit != nullptr ? callbackUnit->IUnit() : nullptr;
    if (unit != nullptr)
        unit->buffs.TriggerUnitCreated(newUnit);
}

// Folds "no entity" and "not a unit" into null, so callers need one test before they use IUnit().
Entity* CreatedEntities::AsUnit(Entity* entity)
{
    return entity != nullptr && entity->IUnit() != nullptr ? entity : nullptr;
}

bool CreatedEntities::ValidateDefined(const EntityDefId& id)
{
    if (id.IsValid())
        return true;
    REPORT_ERROR("EntityDefId not found: %s", id.GetName());
    return false;
}

void CreatedEntities::ValidateProjectile(const EntityDefId& projectile, const EntityDef& def, const char* kindName)
{
    // An undefined projectile has been reported by now; going on would add a second, misleading
    // report about its trait.
    if (!ValidateDefined(projectile))
        return;
    const Entity* proxy = projectile.GetProxyUnit();
    if (proxy == nullptr || !proxy->IUnit()->traits.HasTrait(UnitTrait::SkillShotProjectile))
        REPORT_ERROR("%s - %s action's projectile entity does not have UnitTrait::SkillShotProjectile",
                     def.entityDefId.GetName(), kindName);
}

void CreatedEntities::ValidateBoundsType(WorldActionCreatedEntityBoundsType boundsType, const EntityDef& def,
                                         const char* kindName)
{
    // Compared as an integer, since an enum filled from data can hold a number that matches none
    // of its names.
    const int32_t value = static_cast<int32_t>(boundsType);
    if (value < 0 || value >= kWorldActionCreatedEntityBoundsTypeCount)
        REPORT_ERROR("%s %s action does not have a valid BoundsType", def.entityDefId.GetName(), kindName);
}
