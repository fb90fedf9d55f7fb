/*
 * Counts the units near an actor that pass a filter of the source ability, and stops as soon as
 * enough are found. Evaluate resolves the origin, radius, count and filter before it searches the
 * grid, so a missing origin or filter costs no search. QueryProperty reports which radius and
 * filter are used without evaluating anything.
 */
#include "Game/World/Action/Constraint/HasValidTargetsInRadiusConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Constraint/SourceAbilityTargetFilter.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HasValidTargetsInRadiusConstraintAtomic)

template <typename Io>
void HasValidTargetsInRadiusConstraintAtomic::Visit(Io& io)
{
    io.Enum("originActor", originActor);
    io.Enum("targetFilterValue", targetFilterValue);
    io.Enum("radiusValue", radiusValue);
    io.Enum("targetCountValue", targetCountValue);
}

bool HasValidTargetsInRadiusConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                       Entity* secondary) const
{
    Entity* origin = params.GetActorEntity(originActor, primary, secondary);
    IUnit* unit = origin != nullptr ? origin->IUnit() : nullptr;
    // An origin that is no unit is an ordinary false, while a unit outside a world is also
    // reported.
    if (unit == nullptr || !ASSERT(origin->World() != NULL))
        return false;
    const float radius = params.GetValue(radiusValue, nullptr, nullptr);
    // A count of 2.9 becomes 2: the first passing unit lowers it to 1, the second to 0, which ends
    // the loop.
    int32_t remaining = static_cast<int32_t>(params.GetValue(targetCountValue, nullptr, nullptr));
    // Without the filter no unit could be judged, so the constraint does not hold.
    const TargetFilter* filter = FindSourceAbilityTargetFilter(params, targetFilterValue);
    if (filter == nullptr)
        return false;
    EntityList nearby;
    origin->World()->UnitPatchGridForAi().GetUnitsWithinRange(nearby, UnitBoundingType::WorldAction, radius, *unit,
                                                              true);
    for (EntityList::ConstIterator i = nearby.Begin(); i != nearby.End(); ++i)
    {
        // Counted down to exactly 0, so a count below 1 is never met.
        if (PassesTargetFilter(filter, *i, params) && --remaining == 0)
            return true;
    }
    // Reached when the grid runs out of units before the count is met, including when it returns
    // none.
    return false;
}

// Answers with value types and not numbers, since there are no params here to resolve them with.
void HasValidTargetsInRadiusConstraintAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                            WorldActionProperty property) const
{
    if (property == WorldActionProperty::Radius)
    {
        // Setting found is what stops an enclosing constraint list from asking its later records.
        query.found = true;
        query.value = radiusValue;
        return;
    }
    // Everything other than the radius is left to the shared helper, which is given this
    // constraint's filter type.
    AnswerTargetFilterQuery(query, property, targetFilterValue);
}
