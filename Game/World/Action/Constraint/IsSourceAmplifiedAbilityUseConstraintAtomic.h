// Holds when the source ability's use is amplified in the state of amplifiedUseIndex.
#pragma once

#include "Game/World/Action/Constraint/AmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"

class IsSourceAmplifiedAbilityUseConstraintAtomic : public AmplifiedAbilityUseConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity*, Entity*) const override
    {
        return IsAmplified(params.sourceAbilityAmplifiedUseStates);
    }
};
