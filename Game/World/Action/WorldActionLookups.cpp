#include "Game/World/Action/WorldActionLookups.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionDefinitionTables.h"

// The unit components named below (abilities, lifetime, event physics) answer here as they
// join the unit; until then a unit answers nothing of them.

float WorldActionLookups::CappedValue(const PerLevelUnitValueQuery& query)
{
    return query.ApplyCaps(query.CalculateUncappedValue());
}

int32_t WorldActionLookups::ExperienceLevel(const IUnit& unit)
{
    return unit.experience.Level();
}

PerLevelUnitValueQuery WorldActionLookups::AttributeQuery(const IUnit& unit, UnitAttributeType type)
{
    return unit.attributes.GetAttributeQuery(type);
}

float WorldActionLookups::CurrentHitPoints(const IUnit& unit)
{
    return unit.damage.CurrentHitPoints();
}

float WorldActionLookups::HitPointFraction(const IUnit& unit)
{
    return unit.damage.GetHitPointFraction();
}

AbilityResourceType WorldActionLookups::ResourceSlotType(const IUnit&, int32_t)
{
    return AbilityResourceType::Invalid;
}

PerLevelUnitValueQuery WorldActionLookups::MaxResourcePointsQuery(const IUnit&, AbilityResourceType)
{
    return PerLevelUnitValueQuery();
}

float WorldActionLookups::ResourcePoints(const IUnit&, AbilityResourceType)
{
    return 0.0f;
}

float WorldActionLookups::ResourceFraction(const IUnit& unit, AbilityResourceType type)
{
    const float maximum = CappedValue(MaxResourcePointsQuery(unit, type));
    if (maximum <= 0.0f)
        return 0.0f;
    return ResourcePoints(unit, type) / maximum;
}

float WorldActionLookups::RemainingLifetimeFraction(const IUnit&, float)
{
    return 1.0f;
}

bool WorldActionLookups::GetEventPhysicsStartDirection(const IUnit&, Vector3&)
{
    return false;
}

bool WorldActionLookups::GetPlayerSpawnLocation(const World&, int32_t, Vector3&)
{
    return false;
}

int32_t WorldActionLookups::SpecialAbilitySlotCount(const IUnit&)
{
    return 0;
}

Entity* WorldActionLookups::SpecialAbility(const IUnit&, int32_t)
{
    return nullptr;
}

Entity* WorldActionLookups::AttackAbility(const IUnit&)
{
    return nullptr;
}

Entity* WorldActionLookups::RecallAbility(const IUnit&)
{
    return nullptr;
}

Entity* WorldActionLookups::SecondaryAbility(const Entity&)
{
    return nullptr;
}

float WorldActionLookups::PassiveCooldownProgress(const Entity&)
{
    return 0.0f;
}

float WorldActionLookups::Charges(const Entity&)
{
    return 0.0f;
}

const WorldActionValueTable* WorldActionLookups::FindValueTable(const Entity& ability, WorldActionValueType valueType,
                                                                const Entity* owningPlayer)
{
    const WorldActionDefinitionTables* tables = ability.Def() != nullptr ? ability.Def()->WorldActionTables() : nullptr;
    return tables != nullptr ? tables->GetValueTable(valueType, owningPlayer) : nullptr;
}

const WorldActionVector3* WorldActionLookups::FindVector3(const Entity& ability, WorldActionVector3ValueType valueType)
{
    const WorldActionDefinitionTables* tables = ability.Def() != nullptr ? ability.Def()->WorldActionTables() : nullptr;
    return tables != nullptr ? tables->GetVector3(valueType) : nullptr;
}

Entity* WorldActionLookups::BuffCompareUnit(const Entity&)
{
    return nullptr;
}

int32_t WorldActionLookups::ActiveChildBuffCount(const Entity&)
{
    return 0;
}

int32_t WorldActionLookups::PendingChildBuffCount(const Entity&)
{
    return 0;
}

float WorldActionLookups::BuffFloatValue(const Entity&, int32_t)
{
    return 0.0f;
}

bool WorldActionLookups::GetBuffVector3Value(const Entity&, Vector3&)
{
    return false;
}
