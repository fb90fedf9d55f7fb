// What a unit's attributes take from outside the unit's own definition, level and modifier
// state: the defence values of its damage definition, its buffs' float and dynamic modifiers, its
// player's items, gear, attribute bonuses and hero, and its abilities' resources and attack. The
// program's sources (WorldUnitAttributeSources) answer from the parts the program has and
// answer nothing for a part it does not have yet; a test puts its own sources in their place.
#pragma once

#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitAttackAbilityValues.h"
#include "Game/Entity/Unit/UnitDefenceValues.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitModifierVisitor.h"
#include "Game/Entity/Unit/UnitMovementValues.h"

class Entity;
class IUnit;

class UnitAttributeSources
{
public:
    virtual ~UnitAttributeSources() = default;

    virtual UnitDefenceValues DefenceValues(const IUnit& unit) const = 0;
    virtual UnitMovementValues MovementValues(const IUnit& unit) const = 0;
    // Every buff of the unit that is not dead, in the unit's buff order, each with its float
    // modifiers in its definition's order (the value table of the player owning the buff's first
    // spawner where it overrides the buff's).
    virtual void VisitBuffModifiers(const IUnit& unit, UnitModifierVisitor& visitor) const = 0;
    // The player's items in order, then its eight gear slots in order.
    virtual void VisitItemModifiers(const Entity& player, UnitModifierVisitor& visitor) const = 0;
    // The total of one dynamic modifier over the unit's buffs.
    virtual float DynamicModifierTotal(const IUnit& unit, UnitDynamicFloatModifierType type) const = 0;
    // The player's hero, or null.
    virtual Entity* PlayerHero(const Entity& player) const = 0;
    // The player's attribute bonuses, or null without any.
    virtual const UnitAttributeValues* PlayerAttributes(const Entity& player) const = 0;
    // The abilities' maximum-resource and resource restore-rate queries; an empty query without
    // abilities.
    virtual PerLevelUnitValueQuery MaxResourcePointsQuery(const IUnit& unit) const = 0;
    virtual PerLevelUnitValueQuery ResourceRestoreRateQuery(const IUnit& unit) const = 0;
    // The abilities definition's "baseSpecialPower" and "perLevelSpecialPower".
    virtual void SpecialPowerValues(const IUnit& unit, float& base, float& perLevel) const = 0;
    virtual UnitAttackAbilityValues AttackAbility(const IUnit& unit) const = 0;
    // After the modifier state was rebuilt: the hit points keep within the new maximum, the
    // abilities refresh their resources, the unit's interface and effects refresh.
    virtual void OnModifierStateChanged(IUnit& unit) const = 0;
};

// The sources every unit's attributes use; the program's unless a test set its own.
UnitAttributeSources& GetUnitAttributeSources();
// Null brings the program's sources back.
void SetUnitAttributeSources(UnitAttributeSources* sources);

// Whether the unit is its owning player's hero.
bool IsPlayerHero(const IUnit& unit);
