/*
 * Computes the target limit and, if the rule asks for it, sorts the candidates before the caller
 * takes the first one.
 */
#include "Game/World/Action/TargetSet/TargetCount.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TargetCount)

template <typename Io>
void TargetCount::Visit(Io& io)
{
    io.Enum("maxTargetCountValue", maxTargetCountValue);
    io.Object("targetSortAlgorithm", targetSortAlgorithm);
}

int32_t TargetCount::Prepare(const WorldActionParams& params, SortRule rule, const Entity* context,
                             WorldActionTargetList& candidates) const
{
    const int32_t limit = static_cast<int32_t>(Floor(params.GetValue(maxTargetCountValue, nullptr, nullptr)));
    // The rules differ for 0 and for values below -1: a value of 0.5 gives limit 0, which
    // UnlessMinusOne sorts and WhenLimited leaves in the order gathered.
    const bool sorts = rule == SortRule::WhenLimited ? limit >= 1 : limit != -1;
    if (sorts)
        targetSortAlgorithm.Sort(context, params, candidates);
    return limit;
}
