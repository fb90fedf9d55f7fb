// What unit damage and unit death tell the parts of the simulation that react to hits, heals and
// deaths: the buffs' trigger events, the orders, the unit AI, the active quest, the hero bots and
// the abilities. The units' buffs hear their trigger events and end with their owner; the other
// parts are told by this class's own operations. The program holds one instance, the world's;
// tests put a recording one in its place.
#pragma once

#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/Death/DeathType.h"

#include <cstdint>

class DamageInfo;
class Entity;
class PendingDamage;

class UnitCombatEvents
{
public:
    // What buffs add to a hit as it is queued.
    struct AddedDamage
    {
        float baseDamage = 0.0f;
        float postCriticalStrikeBonusDamage = 0.0f;
    };
    // What buffs take off a hit; absorbed amounts are 0 or less.
    struct ResolvedDamage
    {
        float damageAbsorbed = 0.0f;
        float damageBlocked = 0.0f;
    };

    virtual ~UnitCombatEvents() = default;

    // Buff trigger events on the dealer's buffs while target queues the entry; scaledDamage is the
    // entry's damage with its dealer scalars and delay its start time minus now.
    virtual AddedDamage OnPendingDamageByCurrentSpawnerForAddDamage(Entity& dealer, Entity& target,
                                                                    const PendingDamage& entry, float scaledDamage,
                                                                    float delay);
    virtual void OnPendingDamageByCurrentSpawnerForDamageEffects(Entity& dealer, Entity& target,
                                                                 const PendingDamage& entry, float scaledDamage,
                                                                 float delay);
    // The target's buffs resolve a hit of damage before armour, then see the final damage.
    virtual ResolvedDamage OnCurrentSpawnerFinalDamageResolving(Entity& target, const PendingDamage& entry,
                                                                float damage);
    virtual ResolvedDamage OnCurrentSpawnerFinalDamageCalculated(Entity& target, const PendingDamage& entry,
                                                                 float finalDamage);
    virtual void OnCurrentSpawnerDamageTaken(Entity& target, const PendingDamage& entry, float dealt, float taken);
    virtual void OnTargetDamagedByCurrentSpawner(Entity& dealer, Entity& target, const PendingDamage& entry,
                                                 float dealt, float taken);
    virtual void OnTargetHealedByCurrentSpawner(Entity& healer, Entity& target, float healingReceived);
    // Death events of the unit's buffs and of its killer's.
    virtual void OnCurrentSpawnerDeathWhenCannotDie(Entity& unit, Entity* dealer, const DamageInfo& info,
                                                    DeathType deathType, Entity* proxyRootSourceAbility,
                                                    Entity* proxySourceAbility);
    // firstTime: this call is the one that made deadUnit dead.
    virtual void OnTargetDeathByCurrentSpawner(Entity& dealer, Entity& deadUnit, const DamageInfo& info,
                                               DeathType deathType, Entity* proxyRootSourceAbility,
                                               Entity* proxySourceAbility, bool firstTime);
    // The last player-owned unit stands in as the killer.
    virtual void OnCurrentSpawnerDeathForLastPlayerOwnedUnit(Entity& unit, Entity& lastPlayerOwnedUnit,
                                                             DeathType deathType, Entity* proxyRootSourceAbility,
                                                             Entity* proxySourceAbility);
    virtual void OnCurrentSpawnerDeath(Entity& unit, Entity* dealer, const DamageInfo& info, DeathType deathType,
                                       Entity* proxyRootSourceAbility, Entity* proxySourceAbility);
    // A hero's buffs hear that it helped kill deadHero.
    virtual void OnHeroKillAssist(Entity& hero, Entity& deadHero);
    // The unit that the dealer's buffs credit with the dealer's kills; null when none.
    virtual Entity* KillCreditUnit(Entity& dealer);
    virtual void OnCurrentSpawnerRespawn(Entity& unit);
    // Ends the unit's active buffs whose definition ends them when their owner is made dead.
    virtual void EndBuffsMadeDeadOnOwnerMadeDead(Entity& unit);
    // The unit AI hears of a hit from the dealer's side.
    virtual void OnUnitAiHit(Entity& unit, Entity* dealer, int32_t dealerTeamIndex, DamageSourceType sourceType);
    // The active quest hears of a hit and of a death; a hit on a unit that makes its dealers
    // take part adds the dealer's player.
    virtual void OnQuestDamage(Entity* dealer, Entity& unit, int32_t dealerPlayerIndex);
    virtual void OnQuestDeath(Entity& unit);
    // The hero bots and every unit AI forget a dead unit; the unit's own AI target goes.
    virtual void OnAiUnitDeath(Entity& unit);
    // A dead unit's orders, effects, event physics, wave and camp links are cleaned up and its
    // abilities told; at a respawn its abilities refill their resources.
    virtual void CleanUpAfterDeath(Entity& unit);
    virtual void OnRespawned(Entity& unit);
};

// The program's instance; null brings back the world's own, which does the work.
UnitCombatEvents& GetUnitCombatEvents();
void SetUnitCombatEvents(UnitCombatEvents* events);
