/*
 * Carries the combat moments of a unit to what reacts to them: its buffs, its AI, the world's
 * quests and the server's record of player activity. The buff hooks follow one path: BuffsOf finds
 * the buffs of the unit concerned, a helper packs the queued entry or the death into an event
 * where the trigger needs one, and the trigger is called. Hooks about what a dealer does go to the
 * dealer's buffs, those about what befalls a unit go to that unit's. A unit without a unit part is
 * passed over silently. The shared state here is the replaceable instance behind
 * GetUnitCombatEvents.
 */
#include "Game/Entity/Damage/UnitCombatEvents.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Buff/BuffDamageEvent.h"
#include "Game/Entity/Buff/BuffDeathEvent.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionResult.h"
#include "Game/World/World.h"
#include "Game/WorldServer/WorldServerRoles.h"

namespace
{
ReplaceableInstance<UnitCombatEvents> g_events;
} // namespace

// Ask for it at each use; a reference kept from before SetUnitCombatEvents may not be the instance
// now in force.
UnitCombatEvents& GetUnitCombatEvents()
{
    return g_events.Get();
}

void SetUnitCombatEvents(UnitCombatEvents* events)
{
    g_events.Set(events);
}

namespace
{
// The pointer leads into the unit's own part, so it is not owned here and is valid no longer than
// the unit. Null tells a hook that there is nothing to trigger.
UnitBuffs* BuffsOf(Entity& unit)
{
    return unit.IUnit() != nullptr ? &unit.IUnit()->buffs : nullptr;
}

// For damage entries only, since IsCriticalDamage asserts on a heal. The dealer is a separate
// argument because some hooks pass the unit they were given and others the entry's own dealer,
// which may be null.
BuffDamageEvent MakeDamageEvent(Entity* dealer, Entity& target, const PendingDamage& entry, float damageDealt)
{
    BuffDamageEvent damage;
    damage.damageDealer = dealer;
    damage.target = &target;
    damage.damageDealt = damageDealt;
    // Points into the entry instead of copying, so the entry must stay in place until the trigger
    // returns; whatever needs the info for longer has to copy it.
    damage.damageInfo = &entry.damageInfo;
    damage.isCriticalAttack = entry.IsCriticalDamage();
    damage.amplifiedUseStates = entry.abilityAmplifiedUseStates;
    damage.rootAbility = entry.rootTriggerEventAbility;
    damage.proxyRootAbility = entry.proxyRootTriggerEventAbility;
    damage.currentAbility = entry.abilityUsed;
    damage.proxyCurrentAbility = entry.proxyAbilityUsed;
    return damage;
}

// The killer and the info may be null: a death can come without a dealer, and
// OnCurrentSpawnerDeathForLastPlayerOwnedUnit passes no damage info. The info is held by pointer
// and must outlive the event.
BuffDeathEvent MakeDeathEvent(Entity* killer, Entity* victim, const DamageInfo* info, DeathType deathType,
                              Entity* proxyRootSourceAbility, Entity* proxySourceAbility)
{
    BuffDeathEvent death;
    death.killer = killer;
    death.victim = victim;
    death.damageInfo = info;
    death.deathType = deathType;
    death.proxyRootAbility = proxyRootSourceAbility;
    death.proxyCurrentAbility = proxySourceAbility;
    return death;
}

// Prevented amounts count as blocked.
UnitCombatEvents::ResolvedDamage ToResolvedDamage(const WorldActionResult& result)
{
    // A result with 30 absorbed and 20 prevented gives the caller 30 as absorbed and 20 as
    // blocked; the two are not added together.
    UnitCombatEvents::ResolvedDamage resolved;
    resolved.damageAbsorbed = result.damageAbsorbed;
    resolved.damageBlocked = result.damagePrevented;
    return resolved;
}
} // namespace

UnitCombatEvents::AddedDamage UnitCombatEvents::OnPendingDamageByCurrentSpawnerForAddDamage(
    Entity& dealer, Entity& target, const PendingDamage& entry, float scaledDamage, float delay)
{
    AddedDamage added;
    UnitBuffs* buffs = BuffsOf(dealer);
    if (buffs == nullptr)
        return added;
    BuffDamageEvent damage = MakeDamageEvent(&dealer, target, entry, scaledDamage);
    // The entry is const and stays unchanged, so the amounts the buffs add take effect only if the
    // caller applies what this returns.
    damage.timeToDamage = delay;
    const WorldActionResult result = buffs->TriggerPendingDamageByCurrentSpawnerForAddDamage(damage);
    // The two amounts are kept apart because one counts before the critical strike and the other
    // after it; merging them would let a critical hit scale the bonus as well.
    added.baseDamage = result.addedDamageBeforeCriticalStrike;
    added.postCriticalStrikeBonusDamage = result.addedDamageAfterCriticalStrike;
    return added;
}

void UnitCombatEvents::OnPendingDamageByCurrentSpawnerForDamageEffects(Entity& dealer, Entity& target,
                                                                       const PendingDamage& entry, float scaledDamage,
                                                                       float delay)
{
    UnitBuffs* buffs = BuffsOf(dealer);
    if (buffs == nullptr)
        return;
    // The same event as for OnPendingDamageByCurrentSpawnerForAddDamage, but nothing comes back to
    // the caller, so a buff cannot add damage through this hook's result.
    BuffDamageEvent damage = MakeDamageEvent(&dealer, target, entry, scaledDamage);
    damage.timeToDamage = delay;
    buffs->TriggerPendingDamageByCurrentSpawnerForDamageEffects(damage);
}

UnitCombatEvents::ResolvedDamage UnitCombatEvents::OnCurrentSpawnerFinalDamageResolving(Entity& target,
                                                                                        const PendingDamage& entry,
                                                                                        float damage)
{
    UnitBuffs* buffs = BuffsOf(target);
    if (buffs == nullptr)
        return ResolvedDamage();
    // The dealer comes from the entry and may be null; the target's buffs are asked all the same.
    // The damage is not reduced here: the caller has to apply the absorbed and blocked amounts it
    // gets back.
    return ToResolvedDamage(
        buffs->TriggerCurrentSpawnerFinalDamageResolving(MakeDamageEvent(entry.damageDealer, target, entry, damage)));
}

UnitCombatEvents::ResolvedDamage UnitCombatEvents::OnCurrentSpawnerFinalDamageCalculated(Entity& target,
                                                                                         const PendingDamage& entry,
                                                                                         float finalDamage)
{
    UnitBuffs* buffs = BuffsOf(target);
    if (buffs == nullptr)
        return ResolvedDamage();
    // The same exchange as in OnCurrentSpawnerFinalDamageResolving through a different trigger,
    // with finalDamage as the event's amount. The two results are separate, and neither hook adds
    // in the other's.
    return ToResolvedDamage(buffs->TriggerCurrentSpawnerFinalDamageCalculated(
        MakeDamageEvent(entry.damageDealer, target, entry, finalDamage)));
}

void UnitCombatEvents::OnCurrentSpawnerDamageTaken(Entity& target, const PendingDamage& entry, float dealt, float taken)
{
    UnitBuffs* buffs = BuffsOf(target);
    if (buffs == nullptr)
        return;
    BuffDamageEvent damage = MakeDamageEvent(entry.damageDealer, target, entry, dealt);
    // Buffs get both amounts: with dealt 120 and taken 80, damageDealt is 120 and
    // cappedDamageDealt is 80. Swapping the arguments would compile and mislead any buff that
    // scales with the damage.
    damage.cappedDamageDealt = taken;
    buffs->TriggerCurrentSpawnerDamageTaken(damage);
}

void UnitCombatEvents::OnTargetDamagedByCurrentSpawner(Entity& dealer, Entity& target, const PendingDamage& entry,
                                                       float dealt, float taken)
{
    UnitBuffs* buffs = BuffsOf(dealer);
    if (buffs == nullptr)
        return;
    // The event names the dealer passed in, not entry.damageDealer, so the buffs that run and the
    // dealer they see belong to the same unit.
    BuffDamageEvent damage = MakeDamageEvent(&dealer, target, entry, dealt);
    damage.cappedDamageDealt = taken;
    buffs->TriggerTargetDamagedByCurrentSpawner(damage);
}

void UnitCombatEvents::OnTargetHealedByCurrentSpawner(Entity& healer, Entity& target, float healingReceived)
{
    UnitBuffs* buffs = BuffsOf(healer);
    // No damage event is built, because MakeDamageEvent takes damage entries only; the target and
    // the amount are passed directly.
    if (buffs != nullptr)
        buffs->TriggerTargetHealedByCurrentSpawner(&target, healingReceived);
}

void UnitCombatEvents::OnCurrentSpawnerDeathWhenCannotDie(Entity& unit, Entity* dealer, const DamageInfo& info,
                                                          DeathType deathType, Entity* proxyRootSourceAbility,
                                                          Entity* proxySourceAbility)
{
    UnitBuffs* buffs = BuffsOf(unit);
    // The unit whose buffs run is the victim in the event. A null dealer leaves the event without
    // a killer, which the buffs must allow for.
    if (buffs != nullptr)
        buffs->TriggerCurrentSpawnerDeathWhenCannotDie(
            MakeDeathEvent(dealer, &unit, &info, deathType, proxyRootSourceAbility, proxySourceAbility));
}

void UnitCombatEvents::OnTargetDeathByCurrentSpawner(Entity& dealer, Entity& deadUnit, const DamageInfo& info,
                                                     DeathType deathType, Entity* proxyRootSourceAbility,
                                                     Entity* proxySourceAbility, bool firstTime)
{
    UnitBuffs* buffs = BuffsOf(dealer);
    if (buffs == nullptr)
        return;
    const BuffDeathEvent death =
        MakeDeathEvent(&dealer, &deadUnit, &info, deathType, proxyRootSourceAbility, proxySourceAbility);
    // This trigger runs on each call, and the first-time one follows it when the caller says so. A
    // buff that listens to both is therefore called twice for a first death, the general trigger
    // first.
    buffs->TriggerTargetDeathByCurrentSpawner(death);
    if (firstTime)
        buffs->TriggerTargetDeathByCurrentSpawnerFirstTime(death);
}

void UnitCombatEvents::OnCurrentSpawnerDeathForLastPlayerOwnedUnit(Entity& unit, Entity& lastPlayerOwnedUnit,
                                                                   DeathType deathType, Entity* proxyRootSourceAbility,
                                                                   Entity* proxySourceAbility)
{
    UnitBuffs* buffs = BuffsOf(unit);
    // lastPlayerOwnedUnit takes the killer's place in the event, and the damage info is null, so a
    // buff that handles this trigger must not read damageInfo untested.
    if (buffs != nullptr)
        buffs->TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(MakeDeathEvent(
            &lastPlayerOwnedUnit, &unit, nullptr, deathType, proxyRootSourceAbility, proxySourceAbility));
}

void UnitCombatEvents::OnCurrentSpawnerDeath(Entity& unit, Entity* dealer, const DamageInfo& info, DeathType deathType,
                                             Entity* proxyRootSourceAbility, Entity* proxySourceAbility)
{
    UnitBuffs* buffs = BuffsOf(unit);
    // Here the dying unit's buffs react, while OnTargetDeathByCurrentSpawner addresses the
    // dealer's; a death that should reach both sides needs both hooks.
    if (buffs != nullptr)
        buffs->TriggerCurrentSpawnerDeath(
            MakeDeathEvent(dealer, &unit, &info, deathType, proxyRootSourceAbility, proxySourceAbility));
}

void UnitCombatEvents::OnCurrentSpawnerRespawn(Entity& unit)
{
    UnitBuffs* buffs = BuffsOf(unit);
    if (buffs != nullptr)
        buffs->TriggerCurrentSpawnerRespawn();
}

void UnitCombatEvents::EndBuffsMadeDeadOnOwnerMadeDead(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.MakeDeadOnOwnerMadeDead();
}

void UnitCombatEvents::OnUnitAiHit(Entity& unit, Entity* dealer, int32_t dealerTeamIndex, DamageSourceType sourceType)
{
    // The team index is passed beside the dealer, so the AI learns the attacking side even when
    // the dealer is null.
    if (unit.IUnit() != nullptr)
        unit.IUnit()->ai.OnDamaged(dealer, dealerTeamIndex, sourceType);
}

void UnitCombatEvents::OnQuestDamage(Entity* dealer, Entity& unit, int32_t dealerPlayerIndex)
{
    // The quests belong to the world, so a unit outside one reports nothing. The player index is
    // its own argument and is there even when the dealer is null.
    World* world = unit.World();
    if (world != nullptr)
        world->Quests().OnUnitDamaged(dealer, unit, dealerPlayerIndex);
}

void UnitCombatEvents::OnQuestDeath(Entity&)
{
}

void UnitCombatEvents::OnAiUnitDeath(Entity&)
{
}

void UnitCombatEvents::OnHeroKillAssist(Entity& hero, Entity& deadHero)
{
    UnitBuffs* buffs = BuffsOf(hero);
    // The assisting hero's buffs react, not the dead hero's, so several assistants need one call
    // each.
    if (buffs != nullptr)
        buffs->TriggerHeroKillAssist(&deadHero);
}

Entity* UnitCombatEvents::KillCreditUnit(Entity& dealer)
{
    // Null when the dealer has no unit part, otherwise whatever its buffs name. There is no
    // fallback to the dealer here, so the caller has to handle null.
    const UnitBuffs* buffs = BuffsOf(dealer);
    return buffs != nullptr ? buffs->OverrideDeathRewardEarner() : nullptr;
}

void UnitCombatEvents::CleanUpAfterDeath(Entity&)
{
}

void UnitCombatEvents::OnRespawned(Entity& unit)
{
    // On the host a hero coming back counts as its player's activity: the player could not act
    // while it was dead.
    WorldServerPlayerActivity* server = unit.World() != nullptr ? unit.World()->GetWorldServer() : nullptr;
    // The tests run in this order because ownership can be read only once IUnit is known to exist.
    // Leaving out the hero test would let other respawning units count as activity.
    if (server == nullptr || unit.IUnit() == nullptr || !unit.IUnit()->ownership.IsPlayerHero())
        return;
    server->OnPlayerActivity(unit.IUnit()->ownership.PlayerIndex());
}
