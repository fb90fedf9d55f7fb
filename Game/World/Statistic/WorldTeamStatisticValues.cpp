/*
 * Keeps one row of figures per team and reads, adds to, archives, checksums and clears them.
 * Additions first consult the world constants, which decide whether the statistic is one that may
 * be written; reads go straight to the team's row.
 */
#include "Game/World/Statistic/WorldTeamStatisticValues.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldConst.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldTeamStatisticValues)

template <typename Io>
void WorldTeamStatisticValues::Visit(Io& io)
{
    for (int32_t statistic = 0; statistic < kWorldStatisticTypeCount; ++statistic)
    {
        for (int32_t team = 0; team < kTeamCount; ++team)
            io.Float("value", valuesPerTeam[team][static_cast<WorldStatisticType>(statistic)]);
    }
}

uint32_t WorldTeamStatisticValues::GetChecksum() const
{
    // Unsigned addition wraps on overflow, where a signed sum would be undefined.
    return valuesPerTeam[0].GetChecksum() + valuesPerTeam[1].GetChecksum();
}

float WorldTeamStatisticValues::GetTeamValue(int32_t teamIndex, WorldStatisticType statistic) const
{
    if (!ASSERT_AS(valuesPerTeam.IsIndexValid(teamIndex), "valuesPerTeam.IsIndexValid(teamIndex)"))
        return 0.0f;
    return valuesPerTeam[teamIndex].GetValue(statistic);
}

void WorldTeamStatisticValues::AddToTeam(WorldStatisticType statistic, int32_t teamIndex, float amount)
{
    // Without world constants the statistic's definition is not checked. With them, a statistic
    // they do not define is dropped silently, while a compound one is also reported.
    if (g_worldConst != nullptr)
    {
        const WorldStatisticData* data = g_worldConst->worldStatistics.Find(statistic);
        if (data == nullptr || !ASSERT_AS(!data->IsCompoundStat(), "!statisticData->IsCompoundStat()"))
            return;
    }
    ASSERT_AS(amount >= 0.f, "amount >= 0.f");
    if (!ASSERT_AS(valuesPerTeam.IsIndexValid(teamIndex), "valuesPerTeam.IsIndexValid(teamIndex)"))
        return;
    valuesPerTeam[teamIndex][statistic] += amount;
}

void WorldTeamStatisticValues::Reset()
{
    for (int32_t team = 0; team < kTeamCount; ++team)
        valuesPerTeam[team].Reset();
}
