/*
 * Thin reads of a unit's attributes, modifiers, level and traits, plus the scalar rule that the
 * damage and heal formulas share.
 */
#include "Game/Entity/Damage/UnitCombatValues.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

PerLevelUnitValueQuery UnitAttributeQuery(const IUnit& unit, UnitAttributeType type)
{
    return unit.attributes.GetAttributeQuery(type);
}

float QueryValue(const PerLevelUnitValueQuery& query)
{
    return query.ApplyCaps(query.CalculateUncappedValue());
}

float UnitAttributeValue(const IUnit& unit, UnitAttributeType type)
{
    return unit.attributes.GetAttributeValue(type);
}

float UnitModifierTotal(const IUnit& unit, UnitFloatModifierType type)
{
    return unit.attributes.ModifierState()[type];
}

int32_t UnitLevel(const IUnit& unit)
{
    return unit.experience.Level();
}

float ScalarFactor(float scalar)
{
    // A scalar of 1 gives 2 and -1 gives 0.5; a negative scalar shrinks a value but never brings
    // it to 0 or below.
    return scalar >= 0.0f ? 1.0f + scalar : 1.0f / (1.0f - scalar);
}

bool UnitHasTrait(const Entity* unit, UnitTrait trait)
{
    return unit != nullptr && unit->IUnit() != nullptr && static_cast<bool>(unit->IUnit()->traits.HasTrait(trait));
}
