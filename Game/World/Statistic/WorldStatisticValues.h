// The statistics of the sixteen player seats: one row per player index, archived as 16 objects
// labelled "playerValues".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Statistic/WorldStatisticRow.h"

#include <cstdint>

class WorldStatisticValues : public Archivable
{
public:
    static constexpr int32_t kPlayerCount = 16;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The rows' checksums in row order.
    uint32_t GetChecksum() const;

    // The stored value, or the sum of a compound statistic's sub statistics; an index outside
    // the seats is reported and reads 0.
    float GetPlayerValue(int32_t playerIndex, WorldStatisticType statistic) const;
    // Null, after the report, for an index outside the seats.
    WorldStatisticRow* FindPlayerRow(int32_t playerIndex);
    void ResetPlayerValues();

private:
    FixedArray<WorldStatisticRow, kPlayerCount> valuesPerPlayer;

    template <typename Io>
    void Visit(Io& io);
};
