#include "Game/Entity/Player/Ai/NearbyUnits.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldPhysics.h"

#include <algorithm>

namespace
{
// An attacker counts while the hero is this much beyond its attack range, and never closer than the floor.
constexpr float kAttackerRangeSlack = 2.0f;
constexpr float kAttackerMinRange = 3.0f;

bool IsNearbyUnitLiving(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr && !unit->IUnit()->death.IsDead();
}

bool HasTrait(const IUnit& unit, UnitTrait trait)
{
    return static_cast<bool>(unit.traits.HasTrait(trait));
}

// The active range of the unit's attack at its level; 0 without an attack.
float AttackRangeOf(const IUnit& unit)
{
    const Entity* attack = unit.abilities.AttackAbility();
    const IAbility* part = attack != nullptr ? attack->IAbility() : nullptr;
    return part != nullptr ? part->ActiveRange(part->Level()) : 0.0f;
}

// The enemy's current order is aimed at the hero, the hero's side saw it lately, and the hero is
// within its reach.
bool IsAttacking(const IUnit& enemy, const IUnit& hero, int32_t teamIndex)
{
    if (enemy.orders.CurrentOrderTargetEntity() != hero.ThisEntity())
        return false;
    if (!PlayerHeroAi2::WasRecentlySeenByTeam(*enemy.ThisEntity(), teamIndex))
        return false;
    const float reach = std::max(AttackRangeOf(enemy) + kAttackerRangeSlack, kAttackerMinRange);
    return WorldPhysics::DistanceBetweenUnits(enemy, hero, UnitBoundingType::WorldAction) <= reach;
}
} // namespace

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(NearbyUnits)

template <typename Io>
void NearbyUnits::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (!ASSERT(entities != NULL))
        return;
    io.EntityReferenceList(*entities, "attackers", attackers);
    io.EntityReferenceList(*entities, "enemyHeroes", enemyHeroes);
    io.EntityReferenceList(*entities, "enemyMinions", enemyMinions);
    io.EntityReferenceList(*entities, "enemyTowers", enemyTowers);
    io.EntityReferenceList(*entities, "friendlyHeroes", friendlyHeroes);
    io.EntityReferenceList(*entities, "friendlyNonHeroes", friendlyNonHeroes);
}

void NearbyUnits::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(
        listsSum.Get(attackers, enemyHeroes, enemyMinions, enemyTowers, friendlyHeroes, friendlyNonHeroes));
}

void NearbyUnits::Forget(Entity* unit)
{
    attackers.TryRemove(unit);
    enemyHeroes.TryRemove(unit);
    enemyMinions.TryRemove(unit);
    enemyTowers.TryRemove(unit);
    friendlyHeroes.TryRemove(unit);
    friendlyNonHeroes.TryRemove(unit);
}

void NearbyUnits::Update(const Entity& hero)
{
    const IUnit& heroUnit = *hero.IUnit();
    const int32_t teamIndex = heroUnit.ownership.TeamIndex();
    friendlyHeroes.Clear();
    friendlyNonHeroes.Clear();
    const EntityList& friends = heroUnit.ai.nearbyFriendlyUnits;
    for (auto i = friends.Begin(); i != friends.End(); ++i)
    {
        if (!IsNearbyUnitLiving(*i))
            continue;
        const IUnit& unit = *(*i)->IUnit();
        if (HasTrait(unit, UnitTrait::Hero))
            friendlyHeroes.PushBack(*i);
        else if (HasTrait(unit, UnitTrait::Minion))
            friendlyNonHeroes.PushBack(*i);
    }
    const EntityList& enemies = heroUnit.ai.nearbyEnemyUnits;
    attackers.Clear();
    enemyTowers.Clear();
    enemyHeroes.Clear();
    enemyMinions.Clear();
    for (auto i = enemies.Begin(); i != enemies.End(); ++i)
    {
        if (!IsNearbyUnitLiving(*i))
            continue;
        const IUnit& unit = *(*i)->IUnit();
        if (IsAttacking(unit, heroUnit, teamIndex))
            attackers.PushBack(*i);
        if (unit.ai.AiType() == UnitAiType::Tower)
            enemyTowers.PushBack(*i);
        if (HasTrait(unit, UnitTrait::Hero))
        {
            // A hero the side lost sight of is no longer known to be near.
            if (PlayerHeroAi2::WasRecentlySeenByTeam(**i, teamIndex))
                enemyHeroes.PushBack(*i);
        }
        else if (HasTrait(unit, UnitTrait::Minion))
        {
            // A camp creep matters only to a side it holds a grudge against.
            if (unit.ai.AiType() != UnitAiType::Creep || unit.creep.HasAggroTeam(teamIndex))
                enemyMinions.PushBack(*i);
        }
    }
}
