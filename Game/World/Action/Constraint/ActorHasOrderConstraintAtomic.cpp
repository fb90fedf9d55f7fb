/*
 * Looks up the actor's unit and tests the type of its current order; orders other than the current
 * one are not looked at.
 */
#include "Game/World/Action/Constraint/ActorHasOrderConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorHasOrderConstraintAtomic)

template <typename Io>
void ActorHasOrderConstraintAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
    io.Enum("orderType", orderType);
}

bool ActorHasOrderConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    const Entity* entity = params.GetActorEntity(actor, primary, secondary);
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    // No entity and an entity that is no unit both end here.
    if (unit == nullptr)
        return false;
    const Entity* current = unit->orders.CurrentOrder();
    if (current == nullptr)
        return false;
    // The Invalid test comes after the null check, so "any order" still needs a current order to
    // exist.
    return orderType == OrderType::Invalid || current->IOrder()->Type() == orderType;
}
