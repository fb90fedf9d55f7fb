#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <climits>

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHumanServerDetails)

template <typename Io>
void PlayerSlotHumanServerDetails::Visit(Io& io)
{
    io.Int("warningLevel", warningLevel);
    io.Bool("canBeRewardedChest", canBeRewardedChest);
    // The player's standing reward points, which its reward state takes as a start of zero or more.
    io.Int("rewardPoints", rewardPoints, 0, INT32_MAX);
}
