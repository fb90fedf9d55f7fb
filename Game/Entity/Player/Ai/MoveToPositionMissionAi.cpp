/*
 * Each pass hands the objective's position and both tolerances to the shared move helper.
 */
#include "Game/Entity/Player/Ai/MoveToPositionMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Mission/MissionObjective.h"

void MoveToPositionMissionAi::Update()
{
    const MissionObjective& objective = GetObjective();
    // Run does nothing without a hero, so dereferencing is valid.
    AiHelper::MoveToPosition(*GetHero(), objective.targetPosition, objective.duplicateTargetPositionTolerence,
                             objective.attackMoveType, objective.arrivalTolerence, objective.offset);
}
