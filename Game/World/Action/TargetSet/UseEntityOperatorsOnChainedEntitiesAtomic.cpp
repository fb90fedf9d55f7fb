/*
 * Works in two passes: the first picks the whole chain, jumping from unit to unit, and the second
 * walks it and applies the operators with growing delays. Since the links are chosen before the
 * operators run, an operator's effect on one link cannot change which units follow. Both the
 * source and the first target must be units, or nothing happens. The header's validation of the
 * delay keeps the links in time order.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnChainedEntitiesAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Target/TargetFilter.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnChainedEntitiesAtomic)

template <typename Io>
void UseEntityOperatorsOnChainedEntitiesAtomic::Visit(Io& io)
{
    io.Enum("firstSourceActor", firstSourceActor);
    io.Enum("firstDestinationActor", firstDestinationActor);
    io.Enum("chainTargetFilterValue", chainTargetFilterValue);
    io.Inline(travelTime);
    io.Float("chainDelay", chainDelay);
    io.Enum("chainRangeValue", chainRangeValue);
    io.Inline(count);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnChainedEntitiesAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* source = params.GetActorEntity(firstSourceActor, nullptr, nullptr);
    Entity* first = params.GetActorEntity(firstDestinationActor, nullptr, nullptr);
    if (UnitOf(source) == nullptr || UnitOf(first) == nullptr)
        return result;
    // The standard filters are built here; a custom one is the definition's and accepts nothing
    // until the definitions hold their own.
    TargetFilter filter;
    filter.SetUpStandard(chainTargetFilterValue);

    // The first target goes in without passing the filter and takes the first place in the count:
    // a maximum of 3 means it and up to two jumps, while 1 or less leaves it alone in the chain.
    EntityList chain(first);
    Entity* last = first;
    const float maxCount = params.GetValue(count.maxTargetCountValue, first, nullptr);
    while (static_cast<float>(chain.Count()) < maxCount)
    {
        // Looked up for the latest link, so the range may differ from one jump to the next.
        const float range = params.GetValue(chainRangeValue, last, nullptr);
        WorldActionTargetList candidates;
        GatherUnitsInRange(*last->World(), *last->IUnit(), range, candidates);
        // Sorted about the latest link, so the first candidate that passes below is the best one
        // for this jump.
        count.targetSortAlgorithm.Sort(last, params, candidates);
        Entity* next = nullptr;
        for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
        {
            // A unit already in the chain is passed over, so the chain cannot bounce between two
            // neighbours. The source is not in the list and may be picked later if the filter
            // accepts it.
            if (!chain.Contains(each->unit) &&
                TargetConstraintSatisfiedQuery::Build(each->unit, &filter, params).IsSatisfied())
            {
                next = each->unit;
                break;
            }
        }
        if (next == nullptr)
            break;
        chain.PushBack(next);
        last = next;
    }

    // Starts at the source, so the first link travels from there; after that, each link has the
    // one before it as its secondary.
    Entity* previous = source;
    float delay = 0.0f;
    for (EntityList::ConstIterator each = chain.Begin(); each != chain.End(); ++each)
    {
        const float travel = travelTime.Compute(params, Distance(*previous->IUnit(), *(*each)->IUnit()));
        operators.Apply(params, *each, previous, 1.0f, delay, travel, result);
        // The next link starts once this one has arrived and the chain delay has passed. With a
        // chain delay of 0.5 and travel times of 0.2 and 0.3, the first three links start at 0,
        // 0.7 and 1.5.
        delay += chainDelay + travel;
        previous = *each;
    }
    return result;
}

void UseEntityOperatorsOnChainedEntitiesAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                              WorldActionProperty property, const void*) const
{
    if (property == WorldActionProperty::TargetFilter)
    {
        query.found = true;
        query.secondaryValue = chainTargetFilterValue;
        return;
    }
    QueryTravelTimeThenOperators(travelTime, query, property);
}

WorldActionTargetingType UseEntityOperatorsOnChainedEntitiesAtomic::TargetingType() const
{
    return TargetingOf(firstDestinationActor);
}

void UseEntityOperatorsOnChainedEntitiesAtomic::Validate(const EntityDef& def) const
{
    // A negative delay would let a link start before the previous one had arrived.
    ASSERT_AS(chainDelay >= 0.0f, "chainDelay >= 0.f");
    EntityTargetSetAtomic::Validate(def);
}
