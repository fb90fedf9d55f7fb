// The world's sources of unit attributes: the buffs, the player's items and gear, the player's
// attribute bonuses and hero, the abilities' resources, special power and attack, the movement
// definition's speeds and pet flag and the damage definition's defence values. After a new
// modifier state it brings the hit points, the resources and the interface into line.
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
