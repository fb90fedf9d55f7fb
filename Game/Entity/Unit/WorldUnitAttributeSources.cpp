/*
 * Gathers what a unit's attributes are computed from, behind the replaceable UnitAttributeSources
 * interface. Plain values are copied out of the definitions, while buff and item modifiers are
 * pushed one by one to a visitor supplied by the caller. Nothing is stored between calls, so each
 * answer reflects the state of the unit or player at that moment. OnModifierStateChanged runs the
 * other way: it is called after new modifiers have taken effect and adjusts the unit to its new
 * maximums.
 */
#include "Game/Entity/Unit/WorldUnitAttributeSources.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/BuffFloatModifier.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueTable.h"

namespace
{
// A buff's modifier entry, read with the buff's own parameters.
class BuffModifierValue : public UnitModifierValue
{
public:
    BuffModifierValue(const WorldActionValueTable& table, const WorldActionParams& params,
                      WorldActionValueType valueType)
        : table(table)
        , params(params)
        , valueType(valueType)
    {
    }
    // Does the table lookup on each call and not at construction, so a visitor that passes over an
    // entry costs no evaluation.
    float Evaluate() const override { return table.GetValue(params, nullptr, nullptr, valueType, true); }

private:
    // Neither reference owns its object, and params is a local of the loop in VisitBuffModifiers.
    // A visitor must therefore evaluate inside OnBuffModifier and not keep the value for later.
    const WorldActionValueTable& table;
    const WorldActionParams& params;
    WorldActionValueType valueType;
};

ReplaceableInstance<UnitAttributeSources, WorldUnitAttributeSources> g_unitAttributeSources;
} // namespace

UnitAttributeSources& GetUnitAttributeSources()
{
    return g_unitAttributeSources.Get();
}

void SetUnitAttributeSources(UnitAttributeSources* sources)
{
    g_unitAttributeSources.Set(sources);
}

// Compares identity with the owning player's hero, so another unit of the same player gives false,
// as does a unit without a player. It asks the current sources, so replacing them changes this
// answer too.
bool IsPlayerHero(const IUnit& unit)
{
    const Entity* player = unit.ownership.GetPlayer();
    return player != nullptr && GetUnitAttributeSources().PlayerHero(*player) == unit.ThisEntity();
}

UnitDefenceValues WorldUnitAttributeSources::DefenceValues(const IUnit& unit) const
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
    // Unlike the values above, this comes from the live unit and not from its definition, so two
    // units of one definition can differ here.
    values.hasPassiveRegeneration = unit.damage.useCreepPassiveRegenerationBonus;
    return values;
}

UnitMovementValues WorldUnitAttributeSources::MovementValues(const IUnit& unit) const
{
    const UnitMovePhysicsDef& def = unit.Def()->movePhysics;
    UnitMovementValues values;
    values.baseMaxSpeedLinear = def.baseMaxSpeedLinear;
    values.perLevelMaxSpeedLinear = def.perLevelMaxSpeedLinear;
    values.isPet = unit.Def()->pet.isPet;
    values.petParentLinearSpeedOffset = def.petParentLinearSpeedOffset;
    return values;
}

void WorldUnitAttributeSources::VisitBuffModifiers(const IUnit& unit, UnitModifierVisitor& visitor) const
{
    for (EntityList::ConstIterator i = unit.buffs.ActiveBuffs().Begin(); i != unit.buffs.ActiveBuffs().End(); ++i)
    {
        const IBuff* buff = (*i)->IBuff();
        // Dead buffs may still be in the list and must not count. Testing for an empty modifier
        // list here also avoids building parameters that nothing would use.
        if (buff == nullptr || buff->IsDead() || buff->Def().floatModifiers.Count() == 0)
            continue;
        // Built once per buff and shared by all its modifiers.
        WorldActionParams params;
        buff->CreateWorldActionParams(params);
        for (const BuffFloatModifier& modifier : buff->Def().floatModifiers)
        {
            const WorldActionValueTable* table = buff->FindValueTable(modifier.value);
            // A modifier whose value type has no table in this buff is passed over; the buff's
            // other modifiers still count.
            if (table == nullptr)
                continue;
            UnitBuffModifierEntry entry;
            entry.type = modifier.modifierType;
            entry.transformType = table->transformType;
            entry.transformActor = table->transformActor;
            // One ratio on an actor other than FirstSpawnerCachedState is enough to set the flag:
            // with two ratios, one cached and one not, it ends up true. A table without ratios
            // leaves it as the entry was constructed.
            for (const WorldActionValueRatio& ratio : table->ratios)
                entry.hasRatioOfLiveActor |= ratio.ratioActor != WorldActionActor::FirstSpawnerCachedState;
            const BuffModifierValue value(*table, params, modifier.value);
            visitor.OnBuffModifier(**i, entry, value);
        }
    }
}

void WorldUnitAttributeSources::VisitItemModifiers(const Entity& player, UnitModifierVisitor& visitor) const
{
    if (player.IPlayer() == nullptr)
        return;
    EntityList items;
    player.IPlayer()->items.GetAllItems(items);
    Entity* hero = player.IPlayer()->avatar.Hero();
    for (EntityList::ConstIterator i = items.Begin(); i != items.End(); ++i)
    {
        const IItem& item = *(*i)->IItem();
        if (item.Def()->itemModifiers.Count() == 0)
            continue;
        // The player's hero is the context for every item, so item values that depend on a unit
        // are worked out from the hero.
        const WorldActionParams params = item.BuildValueContext(hero);
        for (const ItemModifier& modifier : item.Def()->itemModifiers)
        {
            const float value =
                modifier.modifierValue.GetValue(params, nullptr, nullptr, WorldActionValueType::Invalid, true);
            // Each item of a stack counts in full: a modifier worth 5 on a stack of 3 is passed on
            // as 15.
            visitor.OnItemModifier(modifier.modifierType, value * static_cast<float>(item.StackCount()));
        }
    }
}

float WorldUnitAttributeSources::DynamicModifierTotal(const IUnit& unit, UnitDynamicFloatModifierType type) const
{
    return unit.buffs.DynamicFloatModifierTotal(type);
}

Entity* WorldUnitAttributeSources::PlayerHero(const Entity& player) const
{
    return player.IPlayer() != nullptr ? player.IPlayer()->avatar.Hero() : nullptr;
}

const UnitAttributeValues* WorldUnitAttributeSources::PlayerAttributes(const Entity& player) const
{
    // Hands out the address of the player's own values, not a copy, so the pointer must not be
    // kept beyond the player's lifetime. An entity that is not a player gives null.
    return player.IPlayer() != nullptr ? &player.IPlayer()->attributes.Values() : nullptr;
}

PerLevelUnitValueQuery WorldUnitAttributeSources::MaxResourcePointsQuery(const IUnit& unit) const
{
    return unit.abilities.MaxResourcePointsQuery(AbilityResourceType::Mana);
}

PerLevelUnitValueQuery WorldUnitAttributeSources::ResourceRestoreRateQuery(const IUnit& unit) const
{
    return unit.abilities.RestoreRateQuery(AbilityResourceType::Mana);
}

void WorldUnitAttributeSources::SpecialPowerValues(const IUnit& unit, float& base, float& perLevel) const
{
    base = unit.abilities.Def().baseSpecialPower;
    perLevel = unit.abilities.Def().perLevelSpecialPower;
}

UnitAttackAbilityValues WorldUnitAttributeSources::AttackAbility(const IUnit& unit) const
{
    UnitAttackAbilityValues values;
    // A proxy stands for a definition and is not asked for its attack ability. It takes the same
    // way out as a unit without an attack, or one whose attack has no active action: the default
    // values.
    const Entity* attack = unit.ThisEntity()->IsProxy() ? nullptr : unit.abilities.AttackAbility();
    if (attack == nullptr || !attack->IAbility()->HasActiveAction())
        return values;
    const int32_t level = attack->IAbility()->Level();
    values.exists = true;
    // A negative level has no range to look up and gives 0, yet the ability still exists and its
    // cooldown is filled in.
    values.activeRange = level >= 0 ? attack->IAbility()->ActiveRange(level) : 0.0f;
    values.cooldownTime = attack->IAbility()->BaseActiveCooldownTime();
    return values;
}

// The unit's effects follow the new state in the attributes themselves.
void WorldUnitAttributeSources::OnModifierStateChanged(IUnit& unit) const
{
    // A lower maximum takes the hit points down with it.
    const float maxHitPoints = unit.damage.MaxHitPoints();
    // Works downwards only: with a new maximum of 800, 900 hit points become 800 and 500 stay 500.
    // A raised maximum heals nothing here.
    if (unit.damage.CurrentHitPoints() > maxHitPoints)
        unit.damage.SetCurrentHitPoints(maxHitPoints, true);
    unit.abilities.ClampResourcePoints();
    // Comes last, so that the interface is told once hit points and resources are within their new
    // limits.
    unit.ui.OnFloatModifiersRecomputed();
}
