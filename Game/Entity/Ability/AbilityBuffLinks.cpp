/*
 * Forwards an ability's questions and events to the buff or to the unit's buffs, through one
 * replaceable instance. Each call first checks that the entity has the part it needs; without it,
 * commands do nothing and questions get a neutral answer.
 */
#include "Game/Entity/Ability/AbilityBuffLinks.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
ReplaceableInstance<AbilityBuffLinks> g_links;
} // namespace

AbilityBuffLinks& GetAbilityBuffLinks()
{
    return g_links.Get();
}

void SetAbilityBuffLinks(AbilityBuffLinks* links)
{
    g_links.Set(links);
}

// An entity without a buff part counts as not dead.
bool AbilityBuffLinks::IsDead(const Entity& buff) const
{
    return buff.IBuff() != nullptr && buff.IBuff()->IsDead();
}

void AbilityBuffLinks::MakeDead(Entity& buff)
{
    if (buff.IBuff() != nullptr)
        buff.IBuff()->MakeDead(false);
}

Entity* AbilityBuffLinks::Owner(const Entity& buff) const
{
    return buff.IBuff() != nullptr ? buff.IBuff()->Owner() : nullptr;
}

// Without a buff part the query is left as the caller prepared it, so any starting value in it
// stands.
void AbilityBuffLinks::QueryProperty(const Entity& buff, WorldActionPropertyQuery& query,
                                     WorldActionProperty property) const
{
    if (buff.IBuff() != nullptr)
        buff.IBuff()->QueryProperty(query, property, nullptr);
}

void AbilityBuffLinks::UpdatePendingBuffs(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.UpdatePendingBuffs();
}

// The amplified states are read from the ability's current use, so they must be filled in before
// this call.
void AbilityBuffLinks::TriggerAbilityStarted(Entity& unit, Entity& ability, Entity* target, const Vector3& point)
{
    if (unit.IUnit() != nullptr && ability.IAbility() != nullptr)
        unit.IUnit()->buffs.TriggerAbilityStarted(&ability, target, point,
                                                  ability.IAbility()->useState.amplifiedUseStates);
}

void AbilityBuffLinks::TriggerAbilityUsed(Entity& unit, Entity& ability)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerAbilityUsed(&ability);
}
