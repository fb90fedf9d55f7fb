#include "Game/World/Action/Constraint/AmplifiedAbilityUseConstraintAtomic.h"

void AmplifiedAbilityUseConstraintAtomic::Read(Archive& archive)
{
    archive.ReadInt("amplifiedUseIndex", amplifiedUseIndex);
}

void AmplifiedAbilityUseConstraintAtomic::Write(Archive& archive)
{
    archive.WriteInt("amplifiedUseIndex", amplifiedUseIndex);
}

bool AmplifiedAbilityUseConstraintAtomic::IsAmplified(const AbilityAmplifiedUseStates& states) const
{
    if (amplifiedUseIndex < 0 || amplifiedUseIndex >= AbilityAmplifiedUseStates::kCount)
        return false;
    return states.states[amplifiedUseIndex].isAmplified;
}
