/*
 * Archives a reveal's three fields through one shared Visit and adds them up into a checksum.
 */
#include "Game/Entity/Unit/AbilityUseRevealState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityUseRevealState)

template <typename Io>
void AbilityUseRevealState::Visit(Io& io)
{
    io.Bool("isActive", isActive);
    io.Point("position", position);
    io.Float("timeOfCreation", timeOfCreation);
}

void AbilityUseRevealState::GetChecksum(int32_t& checksum) const
{
    // Unsigned sums wrap on overflow. An active reveal at (3, 4) gives 1 + 3 + 4 = 8 plus the
    // time's sum.
    const uint32_t sum = (isActive ? 1u : 0u) + static_cast<uint32_t>(position.x) + static_cast<uint32_t>(position.y) +
                         ComputeFletcher32(timeOfCreation);
    checksum = static_cast<int32_t>(sum);
}
