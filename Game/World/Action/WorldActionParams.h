// The context of a running world action, constraint or operator: the world and the moment, the buff
// or ability that runs the effect, the unit that first caused it with a frozen copy of its numbers,
// the spawners, the target, the trigger event's data and the abilities that started the chain.
// Actions reach units only through these fields. A plain value copied by value: a nested effect
// receives a copy with some fields replaced. Every entity field is a non-owning reference that may
// be null.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Unit/Ownership.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"
#include "Game/World/Action/WorldActionVector3Result.h"

#include <cstdint>

class DamageInfo;
class Entity;
class World;
class WorldActionValueTable;

class WorldActionParams
{
public:
    // The entity an actor stands for; primary and secondary are the entities of the actors Primary
    // and Secondary (either may be null). FirstSpawnerCachedState has no entity and reports "false",
    // as does a value outside the list; Invalid gives null silently.
    Entity* GetActorEntity(WorldActionActor actor, Entity* primary, Entity* secondary) const;
    // The value of valueType from the table of the source ability (or, without it, of the proxy of
    // its definition, with the first spawner's player for item tables), ratios included. 0 when the
    // params name neither ability (reported) or the definition has no such table.
    float GetValue(WorldActionValueType valueType, Entity* primary, Entity* secondary) const;
    // The position or direction of the definition's vector of valueType (asserting "IsIndexValid(i)"
    // for a value outside the 20), evaluated with these params. Not found without either ability
    // (reported) or when the definition has no such vector.
    WorldActionVector3Result GetVector3(WorldActionVector3ValueType valueType, Entity* primary, Entity* secondary,
                                        const Vector3& spawnPoint) const;
    // Where an action of targetingType aims: the params' targetPoint; for DirectionTarget with
    // hasRange, a target farther on the ground plane than GetValue(rangeValue) from the current
    // spawner is brought back to that range along the same direction. A type outside the four
    // reports "false" and gives (0, 0, 0).
    Vector3 GetTargetPoint(WorldActionTargetingType targetingType, bool hasRange,
                           WorldActionValueType rangeValue) const;
    // Sets the root trigger-event ability and its definition's proxy; when both are set the proxy must
    // be the ability's.
    void SetRootTriggerEventAbilities(Entity* ability, Entity* proxy);
    // The name of the definition that the params' values come from, for log lines; "" without one.
    const char* GetSourceDefinitionName() const;

    World* world = nullptr;
    // World tick times 0.01 when the params were made.
    float time = 0.0f;
    Entity* buff = nullptr;
    Entity* firstSpawner = nullptr;
    WorldActionCachedEntityState firstSpawnerCachedState;
    int32_t firstSpawnerSkinDefIndex = -1;
    Entity* previousSpawner = nullptr;
    Entity* currentSpawner = nullptr;
    Entity* ownershipUnit = nullptr;
    Ownership ownershipUnitOwnership;
    Entity* sourceAbility = nullptr;
    Entity* proxySourceAbility = nullptr;
    Entity* target = nullptr;
    Vector3 targetPoint;
    // 0-based.
    int32_t level = 0;
    Entity* damageDealer = nullptr;
    float damageDealt = 0.0f;
    const DamageInfo* damageInfo = nullptr;
    float cappedDamageDealt = 0.0f;
    AbilityAmplifiedUseStates sourceAbilityAmplifiedUseStates;
    bool isSourceCriticalAttack = false;
    AbilityAmplifiedUseStates triggerEventAmplifiedUseStates;
    bool isTriggerEventCriticalAttack = false;
    UnitEventPhysicsEventType eventPhysicsType = UnitEventPhysicsEventType::Invalid;
    UnitEventPhysicsStopType eventPhysicsStopType = UnitEventPhysicsStopType::Invalid;
    DeathType deathType = DeathType::Invalid;
    Entity* rootTriggerEventAbility = nullptr;
    Entity* proxyRootTriggerEventAbility = nullptr;
    Entity* currentTriggerEventAbility = nullptr;
    Entity* proxyCurrentTriggerEventAbility = nullptr;
    float timeToDamage = 0.0f;
    // A literal or a string that outlives the params; never owned.
    const char* explicitTriggerEventLabel = "";
    float explicitTriggerEventValue = 0.0f;

private:
    // The ability whose definition holds the values: the source ability, else its proxy.
    const Entity* ValueSourceAbility() const;
};
