/*
 * Reads one flag from an ability's amplified-use states by index.
 */
#include "Game/World/Action/Constraint/AmplifiedAbilityUseConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AmplifiedAbilityUseConstraintAtomic)

template <typename Io>
void AmplifiedAbilityUseConstraintAtomic::Visit(Io& io)
{
    io.Int("amplifiedUseIndex", amplifiedUseIndex);
}

bool AmplifiedAbilityUseConstraintAtomic::IsAmplified(const AbilityAmplifiedUseStates& states) const
{
    // An index below 0 or from kCount upwards means not amplified, which keeps the array access in
    // range.
    if (amplifiedUseIndex < 0 || amplifiedUseIndex >= AbilityAmplifiedUseStates::kCount)
        return false;
    return states.states[amplifiedUseIndex].isAmplified;
}
