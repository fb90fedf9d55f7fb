/*
 * Finds the player's hero on every run and hands over to the derived mission's Update, which
 * reaches the objective, nearby units and current order through the helpers here.
 */
#include "Game/Entity/Player/Ai/HeroMissionAi.h"

#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"

HeroMissionAi::HeroMissionAi(Entity* owner)
    : owner(owner)
{
}

void HeroMissionAi::Run()
{
    // Looked up anew each run, so Update and its helpers can rely on a non-null hero.
    hero = owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->avatar.Hero() : nullptr;
    if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
        return;
    Update();
}

const MissionObjective& HeroMissionAi::GetObjective() const
{
    return owner->IPlayer()->ai.HeroAi().GetMissionObjective();
}

const NearbyUnits& HeroMissionAi::GetNearbyUnits() const
{
    return owner->IPlayer()->ai.HeroAi().GetNearbyUnits();
}

Entity* HeroMissionAi::GetCurrentOrderTarget() const
{
    return hero->IUnit()->orders.CurrentOrder() != nullptr ? hero->IUnit()->orders.CurrentOrderTargetEntity() : nullptr;
}

void HeroMissionAi::MoveToUnseenTarget(Entity* target)
{
    // Both tests matter: an order of another type on the same target, such as an attack, is still
    // replaced by the move.
    if (GetCurrentOrderTarget() == target && hero->IUnit()->orders.CurrentOrderType() == OrderType::Move)
        return;
    AiHelper::MoveToEntity(*hero, target, OrderParams::kAttackMoveNearDestination, 0.0f, Vector3());
}
