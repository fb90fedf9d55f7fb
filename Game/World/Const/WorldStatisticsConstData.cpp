/*
 * Keeps the table of world statistics and cuts loops out of its sums. Once the section is read,
 * OnRead hands the table to Validate, which reports sub statistics outside the table and then
 * walks the sums depth first, erasing each link that would close a loop. Find gives access to
 * single records.
 */
#include "Game/World/Const/WorldStatisticsConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldStatisticsConstData)

template <typename Io>
void WorldStatisticsConstData::Visit(Io& io)
{
    io.Object("statistics", statistics);
}

void WorldStatisticsConstData::Reset()
{
    for (int32_t statistic = 0; statistic < kWorldStatisticTypeCount; ++statistic)
        statistics[statistic] = WorldStatisticData();
}

void WorldStatisticsConstData::OnRead()
{
    Validate(address.GetPath());
}

void WorldStatisticsConstData::Validate(const char* context)
{
    // Values outside the table are only reported here and stay in their list, so the walk below
    // has to step over them.
    for (int32_t statistic = 0; statistic < kWorldStatisticTypeCount; ++statistic)
    {
        for (WorldStatisticType sub : statistics[statistic].subStatistic)
        {
            if (!statistics.IsIndexValid(static_cast<int32_t>(sub)))
                REPORT_ERROR("Cannot have 'Invalid' as a sub statistic of a the compound world statistic: '%s'. "
                             "Error Context: %s",
                             ToString(static_cast<WorldStatisticType>(statistic)), context);
        }
    }
    VisitState states[kWorldStatisticTypeCount] = {};
    for (int32_t statistic = 0; statistic < kWorldStatisticTypeCount; ++statistic)
    {
        // A statistic already reached through an earlier one is Done by now and needs no second
        // walk.
        if (states[statistic] == VisitState::Unvisited)
            BreakCyclesFrom(statistic, states, context);
    }
}

// A depth-first walk: a sub statistic that is still on the walk's path closes a cycle. The path
// holds each statistic at most once, so the walk is at most 50 deep.
void WorldStatisticsConstData::BreakCyclesFrom(int32_t statistic, VisitState* states, const char* context)
{
    states[statistic] = VisitState::OnPath;
    FixedVector<WorldStatisticType, WorldStatisticData::kMaxSubStatisticCount>& subs =
        statistics[statistic].subStatistic;
    int32_t i = 0;
    while (i < subs.Count())
    {
        const int32_t sub = static_cast<int32_t>(subs[i]);
        if (!statistics.IsIndexValid(sub))
        {
            ++i;
            continue;
        }
        // With statistic 0 listing 3 and 3 listing 0, the walk from 0 enters 3, finds 0 OnPath and
        // erases it there, while 0 keeps 3.
        if (states[sub] == VisitState::OnPath)
        {
            REPORT_ERROR("The compound world statistic '%s' leads back to itself through its sub statistic '%s'; "
                         "the sub statistic is dropped. Error Context: %s",
                         ToString(static_cast<WorldStatisticType>(statistic)),
                         ToString(static_cast<WorldStatisticType>(sub)), context);
            // Erasing moves the next sub statistic into slot i, so i stays as it is; advancing
            // would skip that one.
            subs.Erase(subs.Begin() + i);
            continue;
        }
        if (states[sub] == VisitState::Unvisited)
            BreakCyclesFrom(sub, states, context);
        ++i;
    }
    // Done, unlike OnPath, lets a statistic appear under several sums: meeting it again is no
    // loop.
    states[statistic] = VisitState::Done;
}

const WorldStatisticData* WorldStatisticsConstData::Find(WorldStatisticType statistic) const
{
    const int32_t index = static_cast<int32_t>(statistic);
    if (!ASSERT_AS(statistics.IsIndexValid(index), "statistics.IsIndexValid(statistic)"))
        return nullptr;
    return &statistics[index];
}
