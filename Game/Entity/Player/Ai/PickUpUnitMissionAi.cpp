/*
 * Carries out a pick-up objective one pass at a time: walks toward a target the hero's side does
 * not detect, and orders the pick-up once it does.
 */
#include "Game/Entity/Player/Ai/PickUpUnitMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"

void PickUpUnitMissionAi::Update()
{
    Entity* target = GetObjective().targetUnit;
    // An objective without a target unit leaves the hero's orders as they are.
    if (target == nullptr)
        return;
    if (!DetectGrid::IsUnitDetectedBy(GetHero(), target))
    {
        MoveToUnseenTarget(target);
        return;
    }
    // Reissuing a running pick-up would restart its walk every pass.
    if (GetCurrentOrderTarget() == target && GetHero()->IUnit()->orders.CurrentOrderType() == OrderType::PickUp)
        return;
    AiHelper::PickUp(*GetHero(), target);
}
