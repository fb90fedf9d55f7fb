// What the host keeps about the human in a seat: the idle warnings given and the
// end-of-match reward.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

struct PlayerSlotHumanServerDetails : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t warningLevel = 0;
    bool canBeRewardedChest = false;
    int32_t rewardPoints = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
