// How one instruction line of a quest stands: a step done, the current step, a step not begun, or
// a side task.
#pragma once

#include "Core/Type/EnumNames.h"

#define QUEST_INSTRUCTION_STATUS_TYPE_VALUES(VALUE) \
    VALUE(Complete)                                 \
    VALUE(Active)                                   \
    VALUE(Inactive)                                 \
    VALUE(Optional)
DEFINE_LISTED_ENUM(QuestInstructionStatusType, kQuestInstructionStatusTypeCount, QUEST_INSTRUCTION_STATUS_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
