// The "steamStats" section of the world constants: the names of the Steam statistics counted for a
// win, a loss and a completed bounty.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class SteamStatsConstData : public WorldConstData
{
public:
    static constexpr int32_t kStatIdCapacity = 256;
    using StatId = FixedString<kStatIdCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StatId winStatId;
    StatId lossStatId;
    StatId bountyCompletedStatId;

private:
    template <typename Io>
    void Visit(Io& io);
};
