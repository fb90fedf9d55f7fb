/*
 * Narrows the child list of the params' buff to the active children that the type asks for. The
 * chosen entities go into a separate list, and the buff's own is only read.
 */
#include "Game/World/Action/SelectChildBuffs.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

EntityList SelectChildBuffs(const WorldActionParams& params, WorldActionChildBuffType childBuffType)
{
    EntityList selected;
    // The null test must come first, since the second half dereferences params.buff. An entity
    // without an IBuff gives an empty list and no report.
    if (!ASSERT_AS(params.buff != nullptr, "params.buff != NULL") || params.buff->IBuff() == nullptr)
        return selected;
    const EntityList& children = params.buff->IBuff()->ChildBuffs();
    switch (childBuffType)
    {
    case WorldActionChildBuffType::First:
    case WorldActionChildBuffType::All:
        for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        {
            if (!(*i)->IBuff()->IsActive())
                continue;
            selected.PushBack(*i);
            // Leaves the loop, not the switch; the return below ends the case.
            if (childBuffType == WorldActionChildBuffType::First)
                break;
        }
        return selected;
    case WorldActionChildBuffType::LeastDurationRemainingPercentage:
    {
        // A child with nothing elapsed (all of it left) is never chosen: the search starts at 1.
        float best = 1.0f;
        Entity* chosen = nullptr;
        for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        {
            const IBuff& child = *(*i)->IBuff();
            if (!child.IsActive())
                continue;
            const BuffDurationQuery query = child.Duration();
            // A child without a duration has no share to compare, and the test above 0 keeps the
            // division below valid.
            if (!query.found || !(query.duration > 0.0f))
                continue;
            // Started at 10 with a duration of 20, a child has 1 - 15 / 20 = 0.25 left at time 25.
            const float fraction = 1.0f - (params.time - child.StartTime()) / query.duration;
            const float remaining = fraction > 0.0f ? fraction : 0.0f;
            // Strictly greater, so the earlier child wins a tie.
            if (best > remaining)
            {
                best = remaining;
                chosen = *i;
            }
        }
        if (chosen != nullptr)
            selected.PushBack(chosen);
        return selected;
    }
    default:
        ASSERT(false);
        return selected;
    }
}
