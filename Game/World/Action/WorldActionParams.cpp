/*
 * Resolves what an action's data refers to (actors, values, vectors, a target point) against the
 * fields of one params object. Values and vectors take the same path: pick an ability, find the
 * table or vector of its definition through WorldActionLookups, then evaluate it with these params
 * passed back in, so the evaluation sees the same context. GetTargetPoint builds on GetValue for
 * its range. Only SetRootTriggerEventAbilities changes the params.
 */
#include "Game/World/Action/WorldActionParams.h"

#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Action/WorldActionVector3.h"

Entity* WorldActionParams::GetActorEntity(WorldActionActor actor, Entity* primary, Entity* secondary) const
{
    switch (actor)
    {
    case WorldActionActor::Invalid:
    case WorldActionActor::Null:
        return nullptr;
    case WorldActionActor::CurrentSpawner:
        return currentSpawner;
    case WorldActionActor::Target:
        return target;
    case WorldActionActor::FirstSpawner:
        return firstSpawner;
    case WorldActionActor::PreviousSpawner:
        return previousSpawner;
    case WorldActionActor::BuffCompareUnit:
        // The lookup takes the buff by reference, so params without a buff must be caught here.
        return buff != nullptr ? WorldActionLookups::BuffCompareUnit(*buff) : nullptr;
    case WorldActionActor::DamageDealer:
        return damageDealer;
    case WorldActionActor::Primary:
        return primary;
    case WorldActionActor::Secondary:
        return secondary;
    default:
        // FirstSpawnerCachedState is numbers, not an entity: value tables read it themselves.
        ASSERT(false);
        return nullptr;
    }
}

const Entity* WorldActionParams::ValueSourceAbility() const
{
    return sourceAbility != nullptr ? sourceAbility : proxySourceAbility;
}

// The source ability is looked up with a null player. The proxy branch instead passes the player
// owning the first spawner, or null when there is no first spawner, it is no unit or it has no
// player.
float WorldActionParams::GetValue(WorldActionValueType valueType, Entity* primary, Entity* secondary) const
{
    if (!ASSERT_AS(ValueSourceAbility() != nullptr, "sourceAbility != NULL || proxySourceAbility != NULL"))
        return 0.0f;
    const WorldActionValueTable* table = nullptr;
    if (sourceAbility != nullptr)
    {
        table = WorldActionLookups::FindValueTable(*sourceAbility, valueType, nullptr);
    }
    else
    {
        // Dereferencing the proxy below relies on the check at the top: with no source ability,
        // the proxy is known to be set here.
        const IUnit* spawner = firstSpawner != nullptr ? firstSpawner->IUnit() : nullptr;
        const Entity* owningPlayer = spawner != nullptr ? spawner->ownership.GetPlayer() : nullptr;
        table = WorldActionLookups::FindValueTable(*proxySourceAbility, valueType, owningPlayer);
    }
    if (table == nullptr)
        return 0.0f;
    return table->GetValue(*this, primary, secondary, valueType, true);
}

WorldActionVector3Result WorldActionParams::GetVector3(WorldActionVector3ValueType valueType, Entity* primary,
                                                       Entity* secondary, const Vector3& spawnPoint) const
{
    // The enumeration value is checked as an index before it reaches the lookup, which also
    // rejects a negative Invalid.
    const int32_t i = static_cast<int32_t>(valueType);
    if (!ASSERT_AS(i >= 0 && i < kWorldActionVector3ValueTypeCount, "IsIndexValid(i)"))
        return WorldActionVector3Result();
    // The proxy comes first here and in GetSourceDefinitionName, the reverse of GetValue, which
    // prefers the source ability. With both set, the two orders read through different entities,
    // so keep them apart when editing.
    const Entity* ability = proxySourceAbility != nullptr ? proxySourceAbility : sourceAbility;
    if (!ASSERT_AS(ability != nullptr, "proxySourceAbility != NULL"))
        return WorldActionVector3Result();
    const WorldActionVector3* vector = WorldActionLookups::FindVector3(*ability, valueType);
    if (vector == nullptr)
        return WorldActionVector3Result();
    return vector->Evaluate(*this, primary, secondary, spawnPoint);
}

// Only DirectionTarget can move the point; the other three known types return it untouched,
// however far away it is.
Vector3 WorldActionParams::GetTargetPoint(WorldActionTargetingType targetingType, bool hasRange,
                                          WorldActionValueType rangeValue) const
{
    switch (targetingType)
    {
    case WorldActionTargetingType::Untargeted:
    case WorldActionTargetingType::EntityTarget:
    case WorldActionTargetingType::PointTarget:
        return targetPoint;
    case WorldActionTargetingType::DirectionTarget:
        break;
    default:
        ASSERT(false);
        return Vector3(0.0f, 0.0f, 0.0f);
    }
    // Without a range, or without a spawner that is a unit to measure from, there is nothing to
    // clamp against.
    if (!hasRange || currentSpawner == nullptr || currentSpawner->IUnit() == nullptr)
        return targetPoint;
    const Vector3 origin = currentSpawner->IUnit()->basis.Basis().position;
    const Vector3 offset = targetPoint - origin;
    // The distance ignores height, but the scaling below applies to all three components, so the
    // slope towards the target is kept. With an offset of (6, 2, 8) the distance is 10, and a
    // range of 5 gives an offset of (3, 1, 4).
    const float distance = Vector2(offset.x, offset.z).Length();
    const float range = GetValue(rangeValue, nullptr, nullptr);
    // The test for a positive distance keeps the division defined when the target is straight
    // above, below or at the spawner. A range of 0, which GetValue also gives for a missing table,
    // yields the spawner's own position.
    if (distance > 0.0f && distance > range)
        return origin + Vector3(offset.x * range / distance, offset.y * range / distance, offset.z * range / distance);
    return targetPoint;
}

void WorldActionParams::SetRootTriggerEventAbilities(Entity* ability, Entity* proxy)
{
    // The pair is compared only when both are given; either one may be null on its own.
    if (ability != nullptr && proxy != nullptr)
    {
        ASSERT_AS(ability->Def() != nullptr && ability->Def()->proxyEntity == proxy,
                  "rootTriggerEventAbility->Def()->proxyEntity == proxyRootTriggerEventAbility");
    }
    rootTriggerEventAbility = ability;
    proxyRootTriggerEventAbility = proxy;
}

const char* WorldActionParams::GetSourceDefinitionName() const
{
    const Entity* ability = proxySourceAbility != nullptr ? proxySourceAbility : sourceAbility;
    if (ability == nullptr || ability->Def() == nullptr)
        return "";
    return ability->Def()->entityDefId.GetName();
}
