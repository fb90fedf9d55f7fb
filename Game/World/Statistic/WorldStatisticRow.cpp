/*
 * Stores one float per statistic and works out the compound ones only when they are read. GetValue
 * starts a sum and Evaluate follows the sub statistics down, sharing two scratch arrays that live
 * for that one reading. The checksum and the archive cover the stored floats, not the sums.
 */
#include "Game/World/Statistic/WorldStatisticRow.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Checksum.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldConst.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldStatisticRow)

template <typename Io>
void WorldStatisticRow::Visit(Io& io)
{
    for (int32_t i = 0; i < kWorldStatisticTypeCount; ++i)
        io.Float("value", values[i]);
}

uint32_t WorldStatisticRow::GetChecksum() const
{
    return valuesChecksum.Get([this] { return SumValues(); }, values);
}

uint32_t WorldStatisticRow::SumValues() const
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < kWorldStatisticTypeCount; ++i)
        sum += ComputeFletcher32(values[i]);
    return sum;
}

void WorldStatisticRow::Reset()
{
    for (int32_t i = 0; i < kWorldStatisticTypeCount; ++i)
        values[i] = 0.0f;
}

float WorldStatisticRow::GetValue(WorldStatisticType statistic) const
{
    const int32_t index = static_cast<int32_t>(statistic);
    if (!ASSERT_AS(values.IsIndexValid(index), "statistics.IsIndexValid(statistic)"))
        return 0.0f;
    float sums[kWorldStatisticTypeCount] = {};
    // The zero fill makes every state NotYet, which must stay the first enumerator.
    Evaluation states[kWorldStatisticTypeCount] = {};
    return Evaluate(index, sums, states);
}

float WorldStatisticRow::Evaluate(int32_t statistic, float* sums, Evaluation* states) const
{
    const WorldStatisticData* data =
        g_worldConst != nullptr ? &g_worldConst->worldStatistics.statistics[statistic] : nullptr;
    // Without the world constants every statistic reads as stored. A compound one whose two subs
    // hold 2 and 3 gives 5, whatever lies in its own slot.
    if (data == nullptr || !data->IsCompoundStat())
        return values[statistic];
    if (states[statistic] == Evaluation::Done)
        return sums[statistic];
    if (!ASSERT_AS(states[statistic] == Evaluation::NotYet, "compound world statistic without a cycle"))
        return 0.0f;
    states[statistic] = Evaluation::Running;
    float sum = 0.0f;
    for (WorldStatisticType sub : data->subStatistic)
    {
        // A sub value outside the table is skipped without a report.
        const int32_t index = static_cast<int32_t>(sub);
        if (values.IsIndexValid(index))
            sum += Evaluate(index, sums, states);
    }
    sums[statistic] = sum;
    states[statistic] = Evaluation::Done;
    return sum;
}
