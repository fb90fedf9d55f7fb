#include "Game/Entity/Damage/UnitCombatValues.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

PerLevelUnitValueQuery UnitAttributeQuery(const IUnit& unit, UnitAttributeType type)
{
    PerLevelUnitValueQuery query;
    const UnitDamageDef& def = unit.Def()->damage;
    UnitFloatModifiers none;
    switch (type)
    {
    case UnitAttributeType::MaxHitPoints:
        query.SetFromUnitValues(def.baseMaxHitPoints, def.perLevelMaxHitPoints, 0, none, -1, -1);
        break;
    case UnitAttributeType::HitPointRestoreRate:
        query.SetFromUnitValues(def.baseHitPointRestoreRate, def.perLevelHitPointRestoreRate, 0, none, -1, -1);
        break;
    case UnitAttributeType::PhysicalArmor:
        query.SetFromUnitValues(def.basePhysicalArmor, def.perLevelPhysicalArmor, 0, none, -1, -1);
        break;
    case UnitAttributeType::MagicArmor:
        query.SetFromUnitValues(def.baseMagicArmor, def.perLevelMagicArmor, 0, none, -1, -1);
        break;
    default:
        break;
    }
    return query;
}

float QueryValue(const PerLevelUnitValueQuery& query)
{
    return query.ApplyCaps(query.CalculateUncappedValue());
}

float UnitAttributeValue(const IUnit& unit, UnitAttributeType type)
{
    return QueryValue(UnitAttributeQuery(unit, type));
}

float UnitModifierTotal(const IUnit&, UnitFloatModifierType)
{
    return 0.0f;
}

float ScalarFactor(float scalar)
{
    return scalar >= 0.0f ? 1.0f + scalar : 1.0f / (1.0f - scalar);
}

int32_t UnitLevel(const IUnit&)
{
    return 0;
}

bool UnitHasTrait(const Entity* unit, UnitTrait trait)
{
    return unit != nullptr && unit->IUnit() != nullptr && static_cast<bool>(unit->IUnit()->traits.HasTrait(trait));
}
