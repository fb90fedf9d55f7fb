// Holds when the use that fired the trigger event is amplified in the state of amplifiedUseIndex.
#pragma once

#include "Game/World/Action/Constraint/AmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"

class IsTriggerEventAmplifiedAbilityUseConstraintAtomic : public AmplifiedAbilityUseConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity*, Entity*) const override
    {
        return IsAmplified(params.triggerEventAmplifiedUseStates);
    }
};
