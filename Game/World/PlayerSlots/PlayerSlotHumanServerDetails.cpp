#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"

#include <climits>

void PlayerSlotHumanServerDetails::Read(Archive& archive)
{
    archive.ReadInt("warningLevel", warningLevel);
    archive.ReadBool("canBeRewardedChest", canBeRewardedChest);
    // The player's standing reward points, which its reward state takes as a start of zero or more.
    archive.ReadIntInRange("rewardPoints", rewardPoints, 0, INT32_MAX);
}

void PlayerSlotHumanServerDetails::Write(Archive& archive)
{
    archive.WriteInt("warningLevel", warningLevel);
    archive.WriteBool("canBeRewardedChest", canBeRewardedChest);
    archive.WriteInt("rewardPoints", rewardPoints);
}
