/*
 * Uses a hero's ability without the player naming a target. Execute finds the hero's own ability,
 * asks whether it can be used, and sets up a smart cast order from the ability definition's
 * smartCastTarget and the hero's current attack target. An ability that is missing or can't be
 * used ends the command with no order added.
 */
#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionEnums.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroSmartCastAbilityCommand)

template <typename Io>
void HeroSmartCastAbilityCommand::Visit(Io& io)
{
    io.LabelledValue("abilityDefId", abilityDefId);
    io.Bool("shouldMoveToWithinRange", shouldMoveToWithinRange);
}

void HeroSmartCastAbilityCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroSmartCastAbilityCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    Entity* ability = HeroCommandOrders::FindHeroAbility(*hero, abilityDefId);
    if (ability == nullptr)
        return;
    UseAbilityQuery query;
    ability->IAbility()->CreateUseAbilityQuery(false, query);
    if (!query.CanUse(false, false))
        return;
    // True only for a point-targeted ability with shouldMoveToWithinRange off. With other
    // targeting the result is false whatever the flag says.
    const bool canCastToBestPosition =
        ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::PointTarget &&
        !shouldMoveToWithinRange;
    OrderParams params;
    // The attack target is read before the new order is added, so it is the one the hero had until
    // now.
    params.SetupSmartCast(*hero, ability, canCastToBestPosition, ability->IAbility()->Def()->smartCastTarget,
                          hero->IUnit()->orders.CurrentAttackTarget());
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

bool HeroSmartCastAbilityCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
