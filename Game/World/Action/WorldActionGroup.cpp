/*
 * Holds, copies, stores and runs a small ordered set of world actions under one shared constraint.
 * Reading fills constraint and actions, ResolveReferences passes the buff vector to each action,
 * and Execute tests the group constraint once before it goes through the actions. The group owns
 * its actions through unique pointers, so copying and comparing work on the actions themselves and
 * not on their addresses. Each pointer in the list must be non-null, since the methods dereference
 * it without a test.
 */
#include "Game/World/Action/WorldActionGroup.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

// The members start out default-constructed, so the assignment finds an empty group to clear and
// fill.
WorldActionGroup::WorldActionGroup(const WorldActionGroup& source)
{
    *this = source;
}

WorldActionGroup& WorldActionGroup::operator=(const WorldActionGroup& source)
{
    // Without this, Clear would destroy the very actions the loop below is about to copy.
    if (this == &source)
        return *this;
    Clear();
    constraint = source.constraint;
    // Each action is cloned because a unique pointer cannot be shared. Both lists have the same
    // capacity, so the copies fit.
    for (const std::unique_ptr<WorldAction>& action : source.actions)
        actions.PushBack() = std::make_unique<WorldAction>(*action);
    return *this;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionGroup)

template <typename Io>
void WorldActionGroup::Visit(Io& io)
{
    // Reading replaces the content: a group of three that reads two ends up with two, not five.
    if (io.IsReading())
        Clear();
    io.Inline(constraint);
    // Any count is accepted, so the limit is applied element by element in the callback and not by
    // refusing the whole list.
    VisitCountedElements(io, "actionCount", ElementCountOptions{}, actions.Count(), AcceptAnyCount, [&](int32_t i) {
        if (!io.IsReading())
        {
            io.Object("action", *actions[i]);
            return;
        }
        // Built outside the list so it can be read even when there is no room. With a count of 9,
        // actions 0 to 6 are kept, while 7 and 8 are read and then destroyed as they go out of
        // scope.
        auto action = std::make_unique<WorldAction>();
        io.Object("action", *action);
        // The surplus is read through, so the fields after the group line up, and dropped.
        if (ASSERT_AS(actions.CanPushBack(), "CanPushBack()"))
            actions.PushBack() = std::move(action);
    });
}

void WorldActionGroup::Clear()
{
    // Destroys each action explicitly, so freeing it does not depend on what the container does
    // with cleared slots.
    for (std::unique_ptr<WorldAction>& action : actions)
        action.reset();
    actions.Clear();
}

WorldActionResult WorldActionGroup::Execute(const WorldActionParams& params) const
{
    WorldActionResult result;
    // Invalid marks a group without data and differs from None, the explicit type for no
    // condition.
    if (constraint.constraintType == WorldActionConstraintType::Invalid)
        return result;
    // No entities have been picked at group level, hence the two nulls. The test is made once, so
    // an action that changes its outcome does not stop the actions after it.
    if (!constraint.Evaluate(params, nullptr, nullptr))
        return result;
    // The count is read again before each step.
    for (int32_t i = 0; i < actions.Count(); ++i)
    {
        const WorldAction& action = *actions[i];
        WorldActionResult partial;
        // Tested just before the action runs, so effects of earlier actions can count. A failed
        // constraint or a missing atomic leaves partial at its default, and the loop goes on.
        if (action.constraint.Evaluate(params, nullptr, nullptr) && action.atomic != nullptr)
            partial = action.atomic->Execute(params);
        result.Merge(partial);
    }
    return result;
}

// Looks only at the stored type; whether the action's constraint would let it run plays no part.
bool WorldActionGroup::HasActionOfType(WorldActionType actionType) const
{
    for (const std::unique_ptr<WorldAction>& action : actions)
    {
        if (action->type == actionType)
            return true;
    }
    return false;
}

bool WorldActionGroup::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    if (constraint.DependsOnChildBuffCount(params))
        return true;
    for (const std::unique_ptr<WorldAction>& action : actions)
    {
        if (action->constraint.DependsOnChildBuffCount(params))
            return true;
    }
    return false;
}

void WorldActionGroup::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    for (std::unique_ptr<WorldAction>& action : actions)
        action->ResolveReferences(resolvedBuffDefs);
}

bool WorldActionGroup::QueryProperty(PendingBuffs& pending, WorldActionPropertyQuery& query,
                                     WorldActionProperty property, const void* extra) const
{
    // Constraints are asked for the property here, not evaluated, so actions that could not run at
    // present still take part.
    constraint.QueryProperty(query, property);
    for (int32_t i = 0; i < actions.Count() && !query.found; ++i)
    {
        const WorldAction& action = *actions[i];
        action.constraint.QueryProperty(query, property);
        if (!query.found && action.atomic != nullptr)
            action.atomic->QueryProperty(query, property, extra);
        if (query.found)
            break;
        // Reached only while the query is unanswered. If action 0 applies a buff and action 1
        // answers, the result is true and pending still holds the buff from action 0.
        Entity* appliedBuff = action.AppliedBuff();
        if (appliedBuff != nullptr && ASSERT(pending.CanPushBack()))
            pending.PushBack(appliedBuff);
    }
    return query.found;
}

void WorldActionGroup::Validate(const EntityDef& def) const
{
    int32_t unconditionalEffectCount = 0;
    for (const std::unique_ptr<WorldAction>& action : actions)
    {
        // Only the explicit None type counts. Two such effects beside a conditional one give 2 and
        // one message for the group.
        if (action->type == WorldActionType::PlayBuffEffect &&
            action->constraint.constraintType == WorldActionConstraintType::None)
            ++unconditionalEffectCount;
    }
    if (unconditionalEffectCount >= 2)
        OUTPUT_PRINT("%s has too many PlayBuffEffect actions with constrainType::None", def.entityDefId.GetName());
}

bool WorldActionGroup::operator==(const WorldActionGroup& rhs) const
{
    // Equal counts are settled first, so the loop can index both lists with i. The same actions in
    // another order make the groups unequal.
    if (!(constraint == rhs.constraint) || actions.Count() != rhs.actions.Count())
        return false;
    for (int32_t i = 0; i < actions.Count(); ++i)
    {
        if (!(*actions[i] == *rhs.actions[i]))
            return false;
    }
    return true;
}
