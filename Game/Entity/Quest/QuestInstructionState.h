// One instruction line the HUD shows for the running quest: the text in the current language and
// how the step stands. A quest answers up to three primary lines (its objective steps) and up to
// three secondary ones (side tasks, always Optional).
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Quest/QuestInstructionStatusType.h"

#include <cstdint>

class StringId;

class QuestInstructionState
{
public:
    static constexpr int32_t kMaxLineCount = 3;

    QuestInstructionState() = default;
    // A primary line; Optional belongs to secondary lines and is reported.
    static QuestInstructionState Primary(const StringId& text, QuestInstructionStatusType statusType);
    static QuestInstructionState Secondary(const StringId& text);

    // Owned by the string system; valid until the language changes.
    const char* text = "";
    QuestInstructionStatusType statusType = QuestInstructionStatusType::Invalid;
};

using QuestInstructionLines = FixedVector<QuestInstructionState, QuestInstructionState::kMaxLineCount>;
