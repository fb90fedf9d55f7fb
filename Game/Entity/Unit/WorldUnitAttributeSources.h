// The world's sources of unit attributes. Buffs, items, gear, player attribute bonuses, player
// heroes, abilities, the movement speeds and the damage definition's defence values are read here as each part joins
// the program; a part not yet in it adds nothing.
#pragma once

#include "Game/Entity/Unit/UnitAttributeSources.h"

class WorldUnitAttributeSources : public UnitAttributeSources
{
public:
    UnitDefenceValues DefenceValues(const IUnit& unit) const override;
    UnitMovementValues MovementValues(const IUnit& unit) const override;
    void VisitBuffModifiers(const IUnit& unit, UnitModifierVisitor& visitor) const override;
    void VisitItemModifiers(const Entity& player, UnitModifierVisitor& visitor) const override;
    float DynamicModifierTotal(const IUnit& unit, UnitDynamicFloatModifierType type) const override;
    Entity* PlayerHero(const Entity& player) const override;
    const UnitAttributeValues* PlayerAttributes(const Entity& player) const override;
    PerLevelUnitValueQuery MaxResourcePointsQuery(const IUnit& unit) const override;
    PerLevelUnitValueQuery ResourceRestoreRateQuery(const IUnit& unit) const override;
    void SpecialPowerValues(const IUnit& unit, float& base, float& perLevel) const override;
    UnitAttackAbilityValues AttackAbility(const IUnit& unit) const override;
    void OnModifierStateChanged(IUnit& unit) const override;
};
