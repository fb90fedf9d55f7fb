/*
 * Walks the hero to an unseen target and orders the capture once it is detected.
 */
#include "Game/Entity/Player/Ai/CaptureMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/World/Detect/DetectGrid.h"

void CaptureMissionAi::Update()
{
    Entity* target = GetObjective().targetUnit;
    if (target == nullptr)
        return;
    if (!DetectGrid::IsUnitDetectedBy(GetHero(), target))
    {
        MoveToUnseenTarget(target);
        return;
    }
    // Keeps a capture already under way from being ordered again.
    if (AiHelper::IsCapturing(*GetHero(), target))
        return;
    AiHelper::Capture(*GetHero(), target);
}
