#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"

void PlayerSlotHumanServerDetails::Read(Archive& archive)
{
    archive.ReadInt("warningLevel", warningLevel);
    archive.ReadBool("canBeRewardedChest", canBeRewardedChest);
    archive.ReadInt("rewardPoints", rewardPoints);
}

void PlayerSlotHumanServerDetails::Write(Archive& archive)
{
    archive.WriteInt("warningLevel", warningLevel);
    archive.WriteBool("canBeRewardedChest", canBeRewardedChest);
    archive.WriteInt("rewardPoints", rewardPoints);
}
