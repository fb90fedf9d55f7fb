/*
 * Each pass hands the objective's unit to the shared move helper, with no duplicate tolerance,
 * unlike position moves.
 */
#include "Game/Entity/Player/Ai/MoveToUnitMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Mission/MissionObjective.h"

void MoveToUnitMissionAi::Update()
{
    const MissionObjective& objective = GetObjective();
    AiHelper::MoveToEntity(*GetHero(), objective.targetUnit, objective.attackMoveType, objective.arrivalTolerence,
                           objective.offset);
}
