/*
 * Gathers the numbers that unit attributes are worked out from: the unit's definition, its live
 * parts and its player's items. Callers reach it through GetUnitAttributeSources, which hands out
 * one global source that can be replaced. Most queries return a value or a small record, while
 * item modifiers are pushed to a visitor one at a time. OnModifierStateChanged works the other way
 * and adjusts the unit after its modifiers have changed.
 */
#include "Game/Entity/Unit/ComponentUnitAttributeSources.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
ComponentUnitAttributeSources g_componentUnitAttributeSources;
UnitAttributeSources* g_unitAttributeSources = &g_componentUnitAttributeSources;
} // namespace

UnitAttributeSources& GetUnitAttributeSources()
{
    return *g_unitAttributeSources;
}

void SetUnitAttributeSources(UnitAttributeSources* sources)
{
    // Null puts the built-in source back, so the pointer is never null and the getter can
    // dereference it unchecked. A source set here is not owned and must stay alive until it is
    // replaced.
    g_unitAttributeSources = sources != nullptr ? sources : &g_componentUnitAttributeSources;
}

bool IsPlayerHero(const IUnit& unit)
{
    const Entity* player = unit.ownership.GetPlayer();
    // Asks the current source rather than the player part, so a replaced source also decides who
    // the hero is. A unit without a player is not a player hero.
    return player != nullptr && GetUnitAttributeSources().PlayerHero(*player) == unit.ThisEntity();
}

UnitDefenceValues ComponentUnitAttributeSources::DefenceValues(const IUnit& unit) const
{
    const UnitDamageDef& def = unit.Def()->damage;
    UnitDefenceValues values;
    values.baseMaxHitPoints = def.baseMaxHitPoints;
    values.perLevelMaxHitPoints = def.perLevelMaxHitPoints;
    values.baseHitPointRestoreRate = def.baseHitPointRestoreRate;
    values.perLevelHitPointRestoreRate = def.perLevelHitPointRestoreRate;
    values.basePhysicalArmor = def.basePhysicalArmor;
    values.perLevelPhysicalArmor = def.perLevelPhysicalArmor;
    values.baseMagicArmor = def.baseMagicArmor;
    values.perLevelMagicArmor = def.perLevelMagicArmor;
    // This comes from the live unit; the values above come from its definition.
    values.hasPassiveRegeneration = unit.damage.useCreepPassiveRegenerationBonus;
    return values;
}

// The pet flag joins with the pet part.
UnitMovementValues ComponentUnitAttributeSources::MovementValues(const IUnit& unit) const
{
    const UnitMovePhysicsDef& def = unit.Def()->movePhysics;
    UnitMovementValues values;
    values.baseMaxSpeedLinear = def.baseMaxSpeedLinear;
    values.perLevelMaxSpeedLinear = def.perLevelMaxSpeedLinear;
    values.petParentLinearSpeedOffset = def.petParentLinearSpeedOffset;
    return values;
}

// Buffs join with the unit's buffs, items and gear with the player's items.
void ComponentUnitAttributeSources::VisitBuffModifiers(const IUnit&, UnitModifierVisitor&) const
{
}

void ComponentUnitAttributeSources::VisitItemModifiers(const Entity& player, UnitModifierVisitor& visitor) const
{
    // An entity without a player part has no items to report, so the visitor is not called.
    if (player.IPlayer() == nullptr)
        return;
    EntityList items;
    player.IPlayer()->items.GetAllItems(items);
    Entity* hero = player.IPlayer()->avatar.Hero();
    for (EntityList::ConstIterator i = items.Begin(); i != items.End(); ++i)
    {
        const IItem& item = *(*i)->IItem();
        // Items without modifiers are passed over before the value context is built for them.
        if (item.Def()->itemModifiers.Count() == 0)
            continue;
        const WorldActionParams params = item.BuildValueContext(hero);
        for (const ItemModifier& modifier : item.Def()->itemModifiers)
        {
            const float value =
                modifier.modifierValue.GetValue(params, nullptr, nullptr, WorldActionValueType::Invalid, true);
            // The visitor hears each modifier once per item entry, already multiplied by the
            // stack: a value of 5 on a stack of 3 arrives as 15.
            visitor.OnItemModifier(modifier.modifierType, value * static_cast<float>(item.StackCount()));
        }
    }
}

float ComponentUnitAttributeSources::DynamicModifierTotal(const IUnit& unit, UnitDynamicFloatModifierType type) const
{
    return unit.buffs.DynamicFloatModifierTotal(type);
}

Entity* ComponentUnitAttributeSources::PlayerHero(const Entity& player) const
{
    return player.IPlayer() != nullptr ? player.IPlayer()->avatar.Hero() : nullptr;
}

const UnitAttributeValues* ComponentUnitAttributeSources::PlayerAttributes(const Entity& player) const
{
    // The pointer leads to values the player part hands out by reference, so the caller does not
    // own them.
    return player.IPlayer() != nullptr ? &player.IPlayer()->attributes.Values() : nullptr;
}

PerLevelUnitValueQuery ComponentUnitAttributeSources::MaxResourcePointsQuery(const IUnit& unit) const
{
    return unit.abilities.MaxResourcePointsQuery(AbilityResourceType::Mana);
}

PerLevelUnitValueQuery ComponentUnitAttributeSources::ResourceRestoreRateQuery(const IUnit& unit) const
{
    return unit.abilities.RestoreRateQuery(AbilityResourceType::Mana);
}

void ComponentUnitAttributeSources::SpecialPowerValues(const IUnit& unit, float& base, float& perLevel) const
{
    base = unit.abilities.Def().baseSpecialPower;
    perLevel = unit.abilities.Def().perLevelSpecialPower;
}

// The attack's cooldown time joins with the ability timings.
UnitAttackAbilityValues ComponentUnitAttributeSources::AttackAbility(const IUnit& unit) const
{
    UnitAttackAbilityValues values;
    // A proxy counts as having no attack; its abilities are not asked.
    const Entity* attack = unit.ThisEntity()->IsProxy() ? nullptr : unit.abilities.AttackAbility();
    // Without a usable attack the caller gets the record with its default values.
    if (attack == nullptr || !attack->IAbility()->HasActiveAction())
        return values;
    const int32_t level = attack->IAbility()->Level();
    values.exists = true;
    // A negative level has no range to look up: the attack still exists, but with a range of 0.
    values.activeRange = level >= 0 ? attack->IAbility()->ActiveRange(level) : 0.0f;
    return values;
}

// The abilities, interface and effects follow here as they join.
void ComponentUnitAttributeSources::OnModifierStateChanged(IUnit& unit) const
{
    // A lower maximum takes the hit points down with it.
    const float maxHitPoints = unit.damage.MaxHitPoints();
    // Hit points are only ever lowered here. With a new maximum of 450, a unit at 500 drops to 450
    // and one at 300 stays at 300.
    if (unit.damage.CurrentHitPoints() > maxHitPoints)
        unit.damage.SetCurrentHitPoints(maxHitPoints, true);
    unit.abilities.ClampResourcePoints();
}
