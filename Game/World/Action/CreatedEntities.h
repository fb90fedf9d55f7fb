// What every action that creates units or projectiles shares: how many it may create at once, where
// they stand and face, the bounds that override their definition's, the buff that rides on them, the
// player they follow and the unit told of their creation.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class EntityDef;
class EntityDefId;
class World;
class WorldActionParams;
struct CreateUnitParams;

class CreatedEntities
{
public:
    // At most this many units or points from one count: the local list of one execution holds no more,
    // and the unit pool of a world not much more.
    static constexpr int32_t kMaxCount = 1000;

    // value truncated toward zero, below 0 as 0; a count above kMaxCount is reported and cut to it.
    static int32_t Count(float value);
    // The ground under (x, z) of the world's physics surface.
    static Vector3 OnGround(const World& world, float x, float z);
    // The facing of valueType's vector (from the params' ability definition) for a unit created at
    // spawnPoint; without that vector the fallback unit's facing, without that unit the identity.
    static Matrix33 SpawnRotation(const WorldActionParams& params, WorldActionVector3ValueType valueType,
                                  const Entity* fallbackUnit, const Vector3& spawnPoint);
    // Team and player of the params' ownership, or of ownerUnit's when it is a unit.
    static void SetOwner(const WorldActionParams& params, const Entity* ownerUnit, CreateUnitParams& createParams);
    // Overrides the definition's bounds: BoundingRadius with the radius value, BoundingBox with half
    // length L and half width W stored as (L, L + W, W); EntityDefined keeps the definition's own.
    // Values that are not positive are reported and used.
    static void SetBounds(const WorldActionParams& params, WorldActionCreatedEntityBoundsType boundsType,
                          WorldActionValueType radiusValue, WorldActionValueType halfWidthValue,
                          WorldActionValueType halfLengthValue, CreateUnitParams& createParams);
    // The buff kind on the new unit, aimed at targetPoint, set up from the running action; null when
    // buff names no definition.
    static Entity* AddBuff(const WorldActionParams& params, Entity* unit, const EntityDefId& buff,
                           bool copyParentBuffValues, const Vector3& targetPoint, float startDelay);
    // Makes the new unit follow ownerUnit's player (pets or familiars) when that player takes it, or
    // walk with a wave of its own from its side's wave spawner closest to it, or join the camp of
    // ownerUnit when that is a camp's creep, as an overflow creep.
    static void Link(WorldActionCreatedEntityLinkType linkType, const Entity* ownerUnit, Entity* newUnit);
    // A dynamic wave of the new unit's side's spawner closest to it takes the unit.
    static void JoinClosestWave(Entity* newUnit);
    // callbackUnit's buffs hear OnUnitCreated with the new unit.
    static void AnnounceCreated(Entity* callbackUnit, Entity* newUnit);
    // The unit part of entity, or null.
    static Entity* AsUnit(Entity* entity);
    // Reports an id that names no definition, by its name.
    static bool ValidateDefined(const EntityDefId& id);
    // The projectile's definition must give its units the SkillShotProjectile trait.
    static void ValidateProjectile(const EntityDefId& projectile, const EntityDef& def, const char* kindName);
    // A bounds type outside the three is reported with the owning definition's name.
    static void ValidateBoundsType(WorldActionCreatedEntityBoundsType boundsType, const EntityDef& def,
                                   const char* kindName);
};
