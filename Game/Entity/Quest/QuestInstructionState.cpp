/*
 * Builds instruction lines by looking up the text of a string id at once, so lines are made afresh
 * for each answer.
 */
#include "Game/Entity/Quest/QuestInstructionState.h"

#include "Core/String/StringId.h"
#include "Core/Utility/Output.h"

QuestInstructionState QuestInstructionState::Primary(const StringId& text, QuestInstructionStatusType statusType)
{
    // Optional is reported, yet the line is still built with it.
    ASSERT(statusType != QuestInstructionStatusType::Optional);
    QuestInstructionState state;
    state.text = text.GetText();
    state.statusType = statusType;
    return state;
}

QuestInstructionState QuestInstructionState::Secondary(const StringId& text)
{
    QuestInstructionState state;
    state.text = text.GetText();
    state.statusType = QuestInstructionStatusType::Optional;
    return state;
}
