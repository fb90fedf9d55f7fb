/*
 * Reorders a list of targets by the rule in sortType. Random goes through Shuffle; every other
 * rule supplies SortBy with a measure of one unit, smallest first. The closest-to rules first
 * settle on a reference unit and leave the list as it was when there is none. Measures are stored
 * in the entries themselves, so a sort overwrites their sortValue.
 */
#include "Game/World/Action/WorldActionTargetSort.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

#include <limits>

namespace
{
// An entry that is no unit has nothing to be measured by and goes last.
constexpr float kNoUnitValue = std::numeric_limits<float>::max();

// Empties the list into a scratch list and moves randomly chosen entries back one at a time until
// none remain. Nodes are spliced rather than copied, which is why both lists must share a node
// factory.
void Shuffle(RandomStream& stream, List<WorldActionTarget>& targets)
{
    List<WorldActionTarget> remaining(targets.NodeFactory());
    targets.Swap(remaining);
    while (remaining.Count() > 0)
    {
        const int32_t count = remaining.Count();
        int32_t index = 0;
        // The last entry needs no draw, so n targets take n - 1 numbers from the stream. Changing
        // that count would shift every later draw from the same stream.
        if (count > 1)
        {
            // With 4 entries left, a draw of 0.6 gives 2.4 and so index 2.
            const float drawn = stream.NextFloat() * static_cast<float>(count);
            index = static_cast<int32_t>(Floor(drawn));
            // Rounding in the multiplication can bring a draw just below 1 up to count itself, one
            // past the last entry.
            if (index > count - 1)
                index = count - 1;
        }
        List<WorldActionTarget>::Iterator taken = remaining.IteratorAt(index);
        // The successor is taken before the splice, because the range to move is [taken, next) and
        // taken changes lists.
        List<WorldActionTarget>::Iterator next = taken;
        ++next;
        targets.Splice(targets.End(), remaining, taken, next, 1);
    }
}

template <typename MeasureUnit>
void SortBy(List<WorldActionTarget>& targets, MeasureUnit measure)
{
    // Measuring happens once per entry, ahead of the sort, so the comparison works on fixed
    // numbers and stays consistent throughout.
    for (List<WorldActionTarget>::Iterator each = targets.Begin(); each != targets.End(); ++each)
    {
        WorldActionTarget& target = *each;
        const IUnit* unit = target.unit != nullptr ? target.unit->IUnit() : nullptr;
        target.sortValue = unit != nullptr ? measure(*unit) : kNoUnitValue;
    }
    targets.Sort([](const WorldActionTarget& a, const WorldActionTarget& b) {
        if (a.sortValue != b.sortValue)
            return a.sortValue < b.sortValue;
        // Entries that are no unit all share the same value, so among themselves they too are
        // ordered by key.
        return a.key < b.key;
    });
}

// Prefers the world's current time to the moment stored in the params, which serves only when
// there is no world.
float WorldTime(const WorldActionParams& params)
{
    return params.world != nullptr ? params.world->GetTimeSeconds() : params.time;
}
}

void WorldActionTargetSort::Sort(const Entity* explicitUnit, const WorldActionParams& params,
                                 List<WorldActionTarget>& targets) const
{
    const Entity* reference = explicitUnit;
    switch (sortType)
    {
    case WorldActionTargetSortType::Random:
        if (!ASSERT_AS(params.world != nullptr, "params.world != NULL"))
            return;
        Shuffle(params.world->GetRandomStream(), targets);
        return;
    case WorldActionTargetSortType::ClosestToActor:
        // Replaces the explicit unit as reference, then shares the distance sort below. Primary
        // and Secondary resolve to null here, which leaves the list unsorted.
        reference = params.GetActorEntity(contextActor, nullptr, nullptr);
        [[fallthrough]];
    case WorldActionTargetSortType::ClosestToExplicitUnit:
    {
        const IUnit* referenceUnit = reference != nullptr ? reference->IUnit() : nullptr;
        if (referenceUnit == nullptr)
            return;
        SortBy(targets, [referenceUnit](const IUnit& unit) {
            return WorldPhysics::DistanceBetweenUnits(unit, *referenceUnit, UnitBoundingType::WorldAction);
        });
        return;
    }
    case WorldActionTargetSortType::LowestHitPointPercentage:
        SortBy(targets, [](const IUnit& unit) { return WorldActionLookups::HitPointFraction(unit); });
        return;
    case WorldActionTargetSortType::LeastLifeTimePercentage:
    {
        const float worldTime = WorldTime(params);
        SortBy(targets, [worldTime](const IUnit& unit) {
            return WorldActionLookups::RemainingLifetimeFraction(unit, worldTime);
        });
        return;
    }
    case WorldActionTargetSortType::WorstOfLowestHitPointOrLeastLifeTimePercentage:
    {
        const float worldTime = WorldTime(params);
        SortBy(targets, [worldTime](const IUnit& unit) {
            // The smaller fraction decides: a unit with 0.8 of its hit points and 0.3 of its
            // lifetime counts as 0.3 and goes ahead of one with 0.5 of both.
            return Min(WorldActionLookups::RemainingLifetimeFraction(unit, worldTime),
                       WorldActionLookups::HitPointFraction(unit));
        });
        return;
    }
    default:
        ASSERT(false);
        return;
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionTargetSort)

template <typename Io>
void WorldActionTargetSort::Visit(Io& io)
{
    io.Enum("sortType", sortType);
    if (sortType == WorldActionTargetSortType::ClosestToActor)
        io.Enum("contextActor", contextActor);
}

bool WorldActionTargetSort::operator==(const WorldActionTargetSort& rhs) const
{
    return sortType == rhs.sortType && contextActor == rhs.contextActor;
}
