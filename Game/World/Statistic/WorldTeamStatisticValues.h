// The statistics of the two teams, kept by the post-game statistics panel, which fills them from
// the players' figures. Archived as 100 floats labelled "value" in statistic-major order:
// statistic 0 of team 0, statistic 0 of team 1, statistic 1 of team 0, and so on.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Statistic/WorldStatisticRow.h"

#include <cstdint>

class WorldTeamStatisticValues : public Archivable
{
public:
    static constexpr int32_t kTeamCount = 2;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    uint32_t GetChecksum() const;

    // As a player's value; an index outside the two teams is reported and reads 0.
    float GetTeamValue(int32_t teamIndex, WorldStatisticType statistic) const;
    // Adds amount to a stored statistic; a compound statistic, a negative amount or an index
    // outside the teams is reported (the negative amount is still added).
    void AddToTeam(WorldStatisticType statistic, int32_t teamIndex, float amount);
    void Reset();

private:
    FixedArray<WorldStatisticRow, kTeamCount> valuesPerTeam;

    template <typename Io>
    void Visit(Io& io);
};
