// The answer of one target constraint: whether the candidate passes and, when it does not, what
// the input feedback tells the player, sometimes with a text such as a buff name or a threshold.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Input/Feedback/InputFeedbackId.h"

struct TargetConstraintResult
{
    static constexpr int32_t kMaxTextLength = 255;

    bool isSatisfied = false;
    // Invalid when satisfied or when the test has no feedback.
    InputFeedbackId inputFeedbackId = InputFeedbackId::Invalid;
    FixedString<kMaxTextLength + 1> text;
};
