// The combat numbers of a unit that damage, heals and death read: an attribute's query and its
// final value (the query evaluated uncapped, then with its caps), and a float modifier's total.
#pragma once

#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitTrait.h"

class Entity;
class IUnit;

PerLevelUnitValueQuery UnitAttributeQuery(const IUnit& unit, UnitAttributeType type);
float UnitAttributeValue(const IUnit& unit, UnitAttributeType type);
float QueryValue(const PerLevelUnitValueQuery& query);
float UnitModifierTotal(const IUnit& unit, UnitFloatModifierType type);
// The scalar convention of damage and heals: s becomes 1 + s from 0 up, and 1 / (1 - s) below.
float ScalarFactor(float scalar);
int32_t UnitLevel(const IUnit& unit);
// Whether the entity is a unit that has the trait now; false for null.
bool UnitHasTrait(const Entity* unit, UnitTrait trait);
