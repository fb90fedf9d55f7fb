/*
 * Fans each call out to the entries in stored order, so the order in the data is the order of the
 * effects. Apply goes through the operator record, while the other calls reach into its atomic and
 * so test it for null themselves. What the entries yield gathers in the caller's result or query
 * object.
 */
#include "Game/World/Action/Point/WorldActionPointOperatorList.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionPointOperatorList)

template <typename Io>
void WorldActionPointOperatorList::Visit(Io& io)
{
    io.List("pointOperatorCount", "pointOperator", entries, true);
}

void WorldActionPointOperatorList::Apply(const WorldActionParams& params, const Vector3& point, Entity* entity,
                                         float delayTime, float travelTime, WorldActionResult& result) const
{
    // Each entry gets the same arguments; what an earlier one created goes into result and is not
    // handed to the next.
    for (const WorldActionPointOperator& entry : entries)
        result.Merge(entry.Apply(params, point, entity, delayTime, travelTime));
}

void WorldActionPointOperatorList::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    for (WorldActionPointOperator& entry : entries)
    {
        // A record of kind Invalid owns no atomic.
        if (entry.atomic != nullptr)
            entry.atomic->ResolveReferences(resolvedBuffDefs);
    }
}

void WorldActionPointOperatorList::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    for (const WorldActionPointOperator& entry : entries)
    {
        // Tested before each entry, so an answer already in query is not overwritten: if the
        // second of three entries answers, the third is not asked.
        if (query.found)
            return;
        if (entry.atomic != nullptr)
            entry.atomic->QueryProperty(query, property);
    }
}

void WorldActionPointOperatorList::Validate(const EntityDef& def) const
{
    for (const WorldActionPointOperator& entry : entries)
    {
        if (entry.atomic != nullptr)
            entry.atomic->Validate(def);
    }
}

void WorldActionPointOperatorList::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    for (const WorldActionPointOperator& entry : entries)
    {
        if (entry.atomic != nullptr)
            entry.atomic->ValidateForTriggerEvent(triggerEvent, def);
    }
}

void WorldActionPointOperatorList::ValidateTravelTime(WorldActionTravelTimeSource source, const EntityDef& def) const
{
    // Invalid and Instant give no flight time; with another source there is nothing to check.
    if (source != WorldActionTravelTimeSource::Invalid && source != WorldActionTravelTimeSource::Instant)
        return;
    for (const WorldActionPointOperator& entry : entries)
    {
        if (entry.atomic != nullptr && entry.atomic->NeedsTravelTime())
            REPORT_ERROR("%s cannot use %s PointOperator without travelSpeed", def.entityDefId.GetName(),
                         ToString(entry.operatorType));
    }
}
