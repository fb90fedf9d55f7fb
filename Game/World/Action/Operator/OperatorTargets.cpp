/*
 * Gives operators null-tolerant access to an entity's unit part and builds the damages and heals
 * they apply. Both builders start from a fresh PendingDamage, let it set its own amount and start
 * time, and then copy the credit details from the running params.
 */
#include "Game/World/Action/Operator/OperatorTargets.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

IUnit* OperatorTargets::UnitOf(Entity* entity)
{
    return entity != nullptr ? entity->IUnit() : nullptr;
}

IUnit* OperatorTargets::LivingUnitOf(Entity* entity)
{
    IUnit* unit = UnitOf(entity);
    // The null test must come before the death test, which dereferences the unit.
    return unit != nullptr && !unit->death.IsDead() ? unit : nullptr;
}

PendingDamage OperatorTargets::MakeDamage(const WorldActionParams& params, const World& world, const DamageInfo& info,
                                          float amount, float arrivalDelay)
{
    PendingDamage damage;
    damage.SetDamage(info, amount, world);
    // Added to the start time that SetDamage leaves, so it has to follow that call. A start of
    // 12.0 with a delay of 0.5 becomes 12.5.
    damage.timeOfDamageStart += arrivalDelay;
    damage.rootTriggerEventAbility = params.rootTriggerEventAbility;
    damage.proxyRootTriggerEventAbility = params.proxyRootTriggerEventAbility;
    damage.abilityUsed = params.sourceAbility;
    damage.proxyAbilityUsed = params.proxySourceAbility;
    damage.isCriticalAttack = params.isSourceCriticalAttack;
    damage.SetAmplifiedUseStates(params.sourceAbilityAmplifiedUseStates);
    damage.registerForStats = true;
    damage.registerForAssists = true;
    damage.showFeedbackText = true;
    return damage;
}

PendingDamage OperatorTargets::MakeHeal(const WorldActionParams& params, const World& world, float amount,
                                        bool sourceScalars, bool targetScalars, float arrivalDelay)
{
    PendingDamage heal;
    heal.SetHeal(world, amount, HealContext::WorldAction, sourceScalars, targetScalars);
    heal.timeOfDamageStart += arrivalDelay;
    // Unlike MakeDamage, this fills in the dealer and its ownership, so a caller need not set
    // them.
    heal.damageDealer = params.firstSpawner;
    heal.damageDealerOwnership = params.ownershipUnitOwnership;
    heal.rootTriggerEventAbility = params.rootTriggerEventAbility;
    heal.proxyRootTriggerEventAbility = params.proxyRootTriggerEventAbility;
    heal.abilityUsed = params.sourceAbility;
    heal.proxyAbilityUsed = params.proxySourceAbility;
    heal.registerForStats = true;
    heal.registerForAssists = true;
    heal.showFeedbackText = true;
    return heal;
}
