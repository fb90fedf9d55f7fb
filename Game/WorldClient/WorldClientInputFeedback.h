// The feedback a client gives its player on a refused input, as the world's commands and orders
// find it refused.
#pragma once

#include "Game/Input/Feedback/InputFeedbackId.h"

class UseAbilityQuery;

class WorldClientInputFeedback
{
public:
    // One bracket of the one id, under the id's name.
    virtual void ShowInputFeedback(InputFeedbackId id) = 0;
    // Why the active hero's use was refused.
    virtual void ShowUseAbilityFeedback(const UseAbilityQuery& query) = 0;

protected:
    ~WorldClientInputFeedback() = default;
};
