#include "Game/Entity/Damage/UnitCombatEvents.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
UnitCombatEvents g_neutralEvents;
UnitCombatEvents* g_events = &g_neutralEvents;
} // namespace

UnitCombatEvents& GetUnitCombatEvents()
{
    return *g_events;
}

void SetUnitCombatEvents(UnitCombatEvents* events)
{
    g_events = events != nullptr ? events : &g_neutralEvents;
}

UnitCombatEvents::AddedDamage UnitCombatEvents::OnPendingDamageByCurrentSpawnerForAddDamage(Entity&, Entity&,
                                                                                            const PendingDamage&, float,
                                                                                            float)
{
    return AddedDamage();
}

void UnitCombatEvents::OnPendingDamageByCurrentSpawnerForDamageEffects(Entity&, Entity&, const PendingDamage&, float,
                                                                       float)
{
}

UnitCombatEvents::ResolvedDamage UnitCombatEvents::OnCurrentSpawnerFinalDamageResolving(Entity&, const PendingDamage&,
                                                                                        float)
{
    return ResolvedDamage();
}

UnitCombatEvents::ResolvedDamage UnitCombatEvents::OnCurrentSpawnerFinalDamageCalculated(Entity&, const PendingDamage&,
                                                                                         float)
{
    return ResolvedDamage();
}

void UnitCombatEvents::OnCurrentSpawnerDamageTaken(Entity&, const PendingDamage&, float, float)
{
}

void UnitCombatEvents::OnTargetDamagedByCurrentSpawner(Entity&, Entity&, const PendingDamage&, float, float)
{
}

void UnitCombatEvents::OnTargetHealedByCurrentSpawner(Entity&, Entity&, float)
{
}

void UnitCombatEvents::OnCurrentSpawnerDeathWhenCannotDie(Entity&, Entity*, const DamageInfo&, DeathType, Entity*,
                                                          Entity*)
{
}

void UnitCombatEvents::OnTargetDeathByCurrentSpawner(Entity&, Entity&, const DamageInfo&, DeathType, Entity*)
{
}

void UnitCombatEvents::OnCurrentSpawnerDeathForLastPlayerOwnedUnit(Entity&, Entity&)
{
}

void UnitCombatEvents::OnCurrentSpawnerDeath(Entity&)
{
}

void UnitCombatEvents::OnCurrentSpawnerRespawn(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.TriggerCurrentSpawnerRespawn();
}

void UnitCombatEvents::EndBuffsMadeDeadOnOwnerMadeDead(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->buffs.MakeDeadOnOwnerMadeDead();
}

void UnitCombatEvents::OnUnitAiHit(Entity&, Entity*, int32_t, DamageSourceType)
{
}

void UnitCombatEvents::OnQuestDamage(Entity*, Entity&, int32_t)
{
}

void UnitCombatEvents::OnQuestDeath(Entity&)
{
}

void UnitCombatEvents::OnAiUnitDeath(Entity&)
{
}

void UnitCombatEvents::OnHeroKillAssist(Entity&, Entity&)
{
}

Entity* UnitCombatEvents::KillCreditUnit(Entity&)
{
    return nullptr;
}

void UnitCombatEvents::CleanUpAfterDeath(Entity&)
{
}

void UnitCombatEvents::OnRespawned(Entity&)
{
}
