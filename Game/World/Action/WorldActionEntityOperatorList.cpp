/*
 * Runs, resolves, queries and checks the constrained operators in entries, the one piece of state
 * these methods share. Read fills the list through Visit, ResolveReferences then passes a shared
 * buff vector to each operator, and Apply works through the entries for one primary and secondary
 * pair. The list order matters in Apply and QueryProperty: operators take effect in that order,
 * and the first entry that answers a query ends it. The validation methods change nothing in the
 * list.
 */
#include "Game/World/Action/WorldActionEntityOperatorList.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionEntityOperatorList)

template <typename Io>
void WorldActionEntityOperatorList::Visit(Io& io)
{
    // The labels and their order are the stored layout for both reading and writing, so a change
    // here changes the data format too.
    io.List("entityOperatorCount", "entityOperator", entries, true);
}

// Adds to the caller's result and does not reset it, so one result can gather several entities. If
// three constraints give true, false, true, two operators run, two results are merged and the
// return value is true. An empty list returns false.
bool WorldActionEntityOperatorList::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                          float scale, float delayTime, float travelTime,
                                          WorldActionResult& result) const
{
    bool affected = false;
    for (const WorldActionConstrainedEntityOperator& entry : entries)
    {
        // Evaluated right before its own operator and not for all entries up front, so a later
        // constraint can see what earlier operators changed.
        if (!entry.constraint.Evaluate(params, primary, secondary))
            continue;
        // Set by the constraint alone: the entity counts as affected even if the operator then
        // achieves nothing.
        affected = true;
        result.Merge(entry.entityOperator.Apply(params, primary, secondary, scale, delayTime, travelTime));
    }
    return affected;
}

// Constraints are not evaluated here, so operators that may seldom run are resolved as well.
void WorldActionEntityOperatorList::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    for (WorldActionConstrainedEntityOperator& entry : entries)
        entry.entityOperator.ResolveReferences(resolvedBuffDefs);
}

void WorldActionEntityOperatorList::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    for (const WorldActionConstrainedEntityOperator& entry : entries)
    {
        // Covers both a query that was already answered on entry and one answered by the previous
        // entry.
        if (query.found)
            return;
        entry.constraint.QueryProperty(query, property);
        // The check keeps the operator from replacing an answer its constraint has just given.
        if (!query.found)
            entry.entityOperator.QueryProperty(query, property);
    }
}

void WorldActionEntityOperatorList::Validate(const EntityDef& def) const
{
    for (const WorldActionConstrainedEntityOperator& entry : entries)
    {
        entry.constraint.Validate(def);
        entry.entityOperator.Validate(def);
    }
}

// Only the operators are checked against the trigger event; the constraints are not consulted.
void WorldActionEntityOperatorList::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    for (const WorldActionConstrainedEntityOperator& entry : entries)
        entry.entityOperator.ValidateForTriggerEvent(triggerEvent, def);
}

void WorldActionEntityOperatorList::ValidateTravelTime(WorldActionTravelTimeSource source, const EntityDef& def) const
{
    // Only Invalid and Instant go on to the check. The three other sources supply a time, so no
    // operator can be at fault.
    if (source != WorldActionTravelTimeSource::Invalid && source != WorldActionTravelTimeSource::Instant)
        return;
    for (const WorldActionConstrainedEntityOperator& entry : entries)
    {
        const WorldActionEntityOperator& entityOperator = entry.entityOperator;
        // An entry may have no atomic, so the null test must come first. Each offending entry
        // gives its own error, and def serves only to name the entity in it.
        if (entityOperator.atomic != nullptr && entityOperator.atomic->NeedsTravelTime())
            REPORT_ERROR("%s cannot use %s EntityOperator without travelSpeed", def.entityDefId.GetName(),
                         ToString(entityOperator.operatorType));
    }
}
