/*
 * Answers whether one entity may capture another, by a chain of refusals: the source must be a
 * capture source, the target a capture target, the source's capture ability must accept it, and a
 * required quest item must be held. A null target asks only whether the source has a capture
 * ability to use.
 */
#include "Game/Entity/Unit/Query/CaptureTargetQuery.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

bool CaptureTargetQuery::CanCapture(Entity* source, Entity* target)
{
    IUnit* capturer = source != nullptr ? source->IUnit() : nullptr;
    if (capturer == nullptr || !capturer->Def()->captureSource.isCaptureSource)
        return false;
    IUnit* objective = target != nullptr ? target->IUnit() : nullptr;
    if (target != nullptr && (objective == nullptr || !objective->Def()->captureTarget.isCaptureTarget))
        return false;
    // The target chooses which of the source's capture abilities applies; without a target the one
    // at index 0 stands in.
    const int32_t abilityIndex =
        objective != nullptr ? objective->Def()->captureTarget.captureSourceCaptureAbilityIndex : 0;
    Entity* captureAbility = capturer->abilities.CaptureAbility(abilityIndex);
    // A capture source without the ability asked for is reported, and the answer is no.
    if (!ASSERT_AS(captureAbility != NULL, "captureAbility != NULL"))
        return false;
    if (objective == nullptr)
        return true;
    if (!captureAbility->IAbility()->IsEntityTargetValid(target).IsSatisfied())
        return false;
    // An invalid id means that the target requires no item.
    const EntityDefId& requiredItem = objective->Def()->captureTarget.captureSourceRequiredQuestItem;
    if (!requiredItem.IsValid())
        return true;
    // The item is looked for among the owning player's items, so a capturer without a player fails
    // only when an item is required.
    const Entity* player = capturer->ownership.GetPlayer();
    return player != nullptr && player->IPlayer()->items.FindItem(requiredItem.GetProxyItem()) != nullptr;
}
