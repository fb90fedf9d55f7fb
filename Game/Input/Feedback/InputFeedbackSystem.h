// The feedback a player gets when an action of theirs is refused or changes a mode, as the game
// inputs report it. One report is a bracket: BeginFeedback, any number of AddFeedback, then
// EndFeedback with the name of the context; only the first id added inside a bracket is shown.
#pragma once

#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Window/Hud/HudUnitSelectionMode.h"

class IncreaseAbilityLevelQuery;

class InputFeedbackSystem
{
public:
    virtual ~InputFeedbackSystem() = default;

    virtual void BeginFeedback() = 0;
    // parameterText may be null.
    virtual void AddFeedback(InputFeedbackId id, const char* parameterText) = 0;
    virtual void EndFeedback(const char* contextName) = 0;
    // A refused level-up, one bracket under "IncreaseAbilityLevel".
    virtual void IncreaseAbilityLevel(const IncreaseAbilityLevelQuery& query) = 0;
    // One bracket under "AddUnitSelectionModeChanged".
    virtual void AddUnitSelectionModeChanged(HudUnitSelectionMode mode) = 0;
};
