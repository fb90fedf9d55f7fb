// One side's lanes while the kill adjacent lane towers quest runs, and which of its marked towers
// holds the reward of the weakest.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/KillLaneTowersLaneState.h"

#include <cstdint>

class Entity;

class KillLaneTowersTeamState : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kLaneCount = 3;

    // "laneStateCount" (exactly 3), the lane states, "lowestLossConditionTower".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The container checksum of the lane states + the id of lowestLossConditionTower.
    void GetChecksum(int32_t& checksum) const override;

    FixedArray<KillLaneTowersLaneState, kLaneCount> laneStates;
    Entity* lowestLossConditionTower = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
