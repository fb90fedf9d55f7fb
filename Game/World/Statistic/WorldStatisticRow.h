// One value per world statistic: a player's or a team's figures, or the lowest or highest figure
// any player has reached. Archived as 50 floats labelled "value", in statistic order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Statistic/WorldStatisticType.h"

#include <cstdint>

class WorldStatisticRow : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The wrapping sum of the Fletcher-32 values of the floats' bytes. Kept beside a copy of the
    // values: a row changes with a few events of a tick, most rows in none.
    uint32_t GetChecksum() const;
    void Reset();

    // The stored value, or for a compound statistic the sum of its sub statistics (the world
    // constants say which are compound). A value outside the table is reported and reads 0.
    float GetValue(WorldStatisticType statistic) const;

    float& operator[](WorldStatisticType statistic) { return values[static_cast<int32_t>(statistic)]; }
    float operator[](WorldStatisticType statistic) const { return values[static_cast<int32_t>(statistic)]; }

private:
    enum class Evaluation : uint8_t
    {
        NotYet,
        Running,
        Done,
    };
    // Each statistic is summed once per reading, so a statistic shared by several compound ones
    // costs nothing more; one met again while its own sum runs closes a cycle that the
    // constants' validation did not see, is reported and reads 0.
    float Evaluate(int32_t statistic, float* sums, Evaluation* states) const;

    uint32_t SumValues() const;

    FixedArray<float, kWorldStatisticTypeCount> values;
    ComparedChecksum<FixedArray<float, kWorldStatisticTypeCount>> valuesChecksum;

    template <typename Io>
    void Visit(Io& io);
};
