/*
 * Archives, checksums and compares the amplified-use states, the container doing each by way of
 * its elements. Read and Write share one Visit per class, so a field added there is both stored
 * and loaded.
 */
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityAmplifiedUseState)

template <typename Io>
void AbilityAmplifiedUseState::Visit(Io& io)
{
    io.Bool("isAmplified", isAmplified);
    io.Int("overrideLevel", overrideLevel);
}

void AbilityAmplifiedUseState::GetChecksum(int32_t& checksum) const
{
    // The sum is unsigned so that it wraps instead of overflowing: an untouched state gives 0 +
    // 4294967295, which becomes -1, and an amplified one at level 3 gives 4.
    checksum = static_cast<int32_t>((isAmplified ? 1u : 0u) + static_cast<uint32_t>(overrideLevel));
}

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityAmplifiedUseStates)

template <typename Io>
void AbilityAmplifiedUseStates::Visit(Io& io)
{
    io.Array("AbilityAmplifiedUseStateCount", "AbilityAmplifiedUseState", states);
}

void AbilityAmplifiedUseStates::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(states));
}

bool AbilityAmplifiedUseStates::operator==(const AbilityAmplifiedUseStates& rhs) const
{
    // States are compared slot by slot, so the same values in another order are unequal.
    for (int32_t i = 0; i < kCount; ++i)
    {
        if (!(states[i] == rhs.states[i]))
            return false;
    }
    return true;
}
