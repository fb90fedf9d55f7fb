/*
 * Turns an action's definition data into one order for a unit. Execute finds the acting unit, lets
 * FillOrder build an OrderParams for the chosen order type, then adds the buff and the queueing
 * flags and hands the result to the unit's orders. FillOrder reports through its bool whether the
 * order can be given at all, and on false nothing reaches the unit. Visit archives the
 * type-specific fields by the same order type that FillOrder switches on, so a new type has to be
 * handled in both.
 */
#include "Game/World/Action/StartActorOrderAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// Decides for Visit which types archive orderTargetActor. A type whose FillOrder case reads that
// actor must be listed here, or a freshly read action keeps the actor at Invalid.
bool HasTargetActor(StartActorOrderType type)
{
    return type == StartActorOrderType::AttackActor || type == StartActorOrderType::MoveAwayFromActor ||
           type == StartActorOrderType::MoveTowardsActor;
}

// Goes through the unit part without a check, so the caller must already know it exists: Execute
// checks the acting unit, and the FillOrder case checks the target.
const Vector3& ActorPositionOf(const Entity& unit)
{
    return unit.IUnit()->basis.Basis().position;
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(StartActorOrderAtomic)

template <typename Io>
void StartActorOrderAtomic::Visit(Io& io)
{
    // Visited ahead of the branches below, because on reading they test the value that was just
    // loaded.
    io.Enum("orderType", orderType);
    io.Bool("isQueued", isQueued);
    io.Bool("shouldAddInFront", shouldAddInFront);
    io.Bool("stopOrderWhenBuffRemoved", stopOrderWhenBuffRemoved);
    io.Enum("orderSourceTypeToBuildAs", orderSourceTypeToBuildAs);
    io.Enum("orderSourceActor", orderSourceActor);
    if (HasTargetActor(orderType))
    {
        io.Enum("orderTargetActor", orderTargetActor);
        io.Bool("canMoveToUndetectedTargets", canMoveToUndetectedTargets);
    }
    else if (orderType == StartActorOrderType::MoveTowardsWorldActionVector3)
        io.Enum("orderTargetPosition", orderTargetPosition);
    else if (orderType == StartActorOrderType::MoveInRandomDirections)
    {
        io.Enum("leashRangeValue", leashRangeValue);
        io.Enum("newDirectionIntervalValue", newDirectionIntervalValue);
    }
    else if (orderType == StartActorOrderType::AttemptUseAbility)
        io.Object("abilityToUse", abilityToUse);
}

// Every path returns a default result, so a caller can't tell from it whether an order was given.
WorldActionResult StartActorOrderAtomic::Execute(const WorldActionParams& params)
{
    Entity* unit = params.GetActorEntity(orderSourceActor, nullptr, nullptr);
    // A missing entity or one that is no unit is reported, while a dead unit is skipped silently.
    // The death test comes last because it needs the unit part that the assertion has just
    // established.
    if (!ASSERT_AS(unit != NULL && unit->IUnit() != NULL,
                   "orderSourceUnit != NULL && orderSourceUnit->IUnit() != NULL") ||
        unit->IUnit()->death.IsDead())
        return WorldActionResult();
    OrderParams order;
    if (!FillOrder(params, *unit, order))
        return WorldActionResult();
    // This is what ties the order to the buff. With the flag off, the buff field stays as
    // FillOrder left it.
    if (stopOrderWhenBuffRemoved)
        order.buff = params.buff;
    // The pair is refused (and reported) by the order's own setters.
    order.SetIsQueued(isQueued);
    order.SetShouldAddInFront(shouldAddInFront);
    // Added last, once the buff and both queueing flags are in place.
    unit->IUnit()->orders.AddOrder(order);
    return WorldActionResult();
}

// Expects a unit that has its unit part. Each case finishes its checks before it writes, so on
// false the order is still as it was passed in. Attack and random movement set the order's fields
// here, while the other types go through one of the order's Setup methods.
bool StartActorOrderAtomic::FillOrder(const WorldActionParams& params, Entity& unit, OrderParams& order) const
{
    switch (orderType)
    {
    case StartActorOrderType::AttackActor:
    {
        Entity* target = params.GetActorEntity(orderTargetActor, nullptr, nullptr);
        // Only an attack refuses a dead target; the two cases that move relative to an actor
        // accept one.
        if (target == nullptr || target->IUnit() == nullptr || target->IUnit()->death.IsDead())
            return false;
        order.orderType = OrderType::Attack;
        order.sourceType = orderSourceTypeToBuildAs;
        order.InitCommon(unit, orderSourceTypeToBuildAs);
        order.targetEntity = target;
        // Fixed for every attack given this way; only the rule on undetected targets comes from
        // the definition.
        order.canMoveToGetInCastingRange = true;
        order.canMoveToUndetectedTargets = canMoveToUndetectedTargets;
        return true;
    }
    case StartActorOrderType::MoveAwayFromActor:
    {
        Entity* target = params.GetActorEntity(orderTargetActor, nullptr, nullptr);
        // The target needs a unit part here because its position is read from it.
        if (target == nullptr || target->IUnit() == nullptr)
            return false;
        // Subtracting the target from the unit points away from the target: with the unit at x = 5
        // and the target at x = 2 the difference is +3, which normalizes to +1. Swapping the
        // operands would send the unit towards it.
        Vector3 direction = ActorPositionOf(unit) - ActorPositionOf(*target);
        direction.Normalize();
        order.SetupMoveInDirection(orderSourceTypeToBuildAs, unit, direction);
        return true;
    }
    case StartActorOrderType::MoveTowardsActor:
    {
        Entity* target = params.GetActorEntity(orderTargetActor, nullptr, nullptr);
        // No unit part is asked for, since the order takes the entity itself and no position is
        // read here. The goal may therefore be an entity that is not a unit.
        if (target == nullptr)
            return false;
        order.SetupMoveToEntity(orderSourceTypeToBuildAs, unit, target, OrderParams::kAttackMoveNone,
                                Vector3(0.0f, 0.0f, 0.0f));
        // Set after the setup call, so the definition's value is the one that stands.
        order.canMoveToUndetectedTargets = canMoveToUndetectedTargets;
        return true;
    }
    case StartActorOrderType::MoveTowardsWorldActionVector3:
    {
        const WorldActionVector3Result position =
            params.GetVector3(orderTargetPosition, nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f));
        // The zero vector passed above is only a fallback value. Without this test, a position
        // that could not be resolved would send the unit to the world origin.
        if (!position.isValid)
            return false;
        order.SetupMoveToPosition(orderSourceTypeToBuildAs, unit, position.value, OrderParams::kAttackMoveNone,
                                  Vector3(0.0f, 0.0f, 0.0f));
        return true;
    }
    case StartActorOrderType::MoveInRandomDirections:
    {
        // Both values are evaluated once, when the order is given. The order receives the
        // resulting numbers, so a later change in what they were computed from does not reach it.
        const float leash = params.GetValue(leashRangeValue, nullptr, nullptr);
        const float interval = params.GetValue(newDirectionIntervalValue, nullptr, nullptr);
        order.orderType = OrderType::MoveInRandomDirections;
        order.sourceType = orderSourceTypeToBuildAs;
        order.InitCommon(unit, orderSourceTypeToBuildAs);
        // The unit's position at this moment becomes the point it wanders around.
        order.targetPosition = ActorPositionOf(unit);
        order.leashRange = leash;
        order.directionChangeMaxInterval = interval;
        return true;
    }
    case StartActorOrderType::AttemptUseAbility:
        return FillUseAbility(params, unit, order);
    // Reached by Invalid, the default of orderType, and by any type without a case above.
    default:
        ASSERT(false);
        return false;
    }
}

// Accepts exactly one ability, and only if the ordered unit owns it and can use it now. Wrong
// definition data is reported, whereas an ability that merely can't be used at the moment gives no
// order without a report.
bool StartActorOrderAtomic::FillUseAbility(const WorldActionParams& params, Entity& unit, OrderParams& order) const
{
    EntityList abilities;
    abilityToUse.Resolve(params, abilities);
    // Both an empty list and one with several abilities are refused, so First below is the only
    // entry and not a pick among many.
    if (!ASSERT_AS(abilities.Count() == 1, "abilityList.Count() == 1"))
        return false;
    Entity* ability = abilities.First();
    if (ability == nullptr || ability->IAbility() == nullptr)
        return false;
    const IAbility& part = *ability->IAbility();
    // The tests stop at the first failure, so one call reports at most one of them, and the
    // definition is known to exist before its stop type is read. The ability must be untargeted
    // because the setup call below passes no target.
    if (!ASSERT_AS(part.OwnerUnit() == &unit, "ability->IAbility()->OwnerUnit() == orderSourceUnit") ||
        !ASSERT_AS(part.ActiveTargettingType() == WorldActionTargetingType::Untargeted,
                   "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::Untargeted") ||
        !ASSERT_AS(part.Def() != NULL && part.Def()->stopUseType == AbilityStopUseType::OnStopTimeElapsed,
                   "ability->IAbility()->Def()->stopUseType == AbilityStopUseType::OnStopTimeElapsed"))
        return false;
    UseAbilityQuery query;
    part.CreateUseAbilityQuery(false, query);
    if (!query.CanUse(false, false))
        return false;
    order.SetupUseAbility(orderSourceTypeToBuildAs, unit, ability);
    return true;
}

void StartActorOrderAtomic::Validate(const EntityDef& def) const
{
    // StopOwnerOrderAtomic looks for a buff's orders on the current spawner, so an order tied to
    // the buff but given to another actor would be out of its reach.
    if (stopOrderWhenBuffRemoved)
        ASSERT_AS(orderSourceActor == WorldActionActor::CurrentSpawner,
                  "orderSourceActor == WorldActionActor::CurrentSpawner");
    // Checks only the kind of ability reference. That it yields exactly one ability is known only
    // when the action runs, and FillUseAbility tests it there.
    if (orderType == StartActorOrderType::AttemptUseAbility &&
        abilityToUse.abilityType != WorldActionAbilitiesType::SourceAbility &&
        abilityToUse.abilityType != WorldActionAbilitiesType::SpecialAbilityAtIndex)
        REPORT_ERROR("%s has invalid AbilityType for StartActorOrder", def.entityDefId.GetName());
}
