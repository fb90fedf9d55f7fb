// What a quest answers for its instruction panel: the primary lines, then the secondary ones.
#pragma once

#include "Game/Entity/Quest/QuestInstructionState.h"

struct QuestInstructionStates
{
    QuestInstructionLines primary;
    QuestInstructionLines secondary;
};
