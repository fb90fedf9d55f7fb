/*
 * Passes a player's commands on to the order queue of the unit part, through an instance that can
 * be replaced. An entity without a unit part ignores commands and has no attack target.
 */
#include "Game/Entity/Order/UnitCommandOrders.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
ReplaceableInstance<UnitCommandOrders> g_orders;
} // namespace

UnitCommandOrders& GetUnitCommandOrders()
{
    return g_orders.Get();
}

void SetUnitCommandOrders(UnitCommandOrders* orders)
{
    g_orders.Set(orders);
}

void UnitCommandOrders::AddOrder(Entity& unit, const OrderParams& params)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->orders.AddOrder(params);
}

void UnitCommandOrders::StopForStopCommand(Entity& unit)
{
    IUnit* part = unit.IUnit();
    if (part == nullptr)
        return;
    part->orders.StopAllOrders();
    // Set in addition to emptying the queue, so that the unit AI knows of the stop too.
    part->ai.disabledByStopCommand = true;
}

Entity* UnitCommandOrders::CurrentAttackTarget(const Entity& unit) const
{
    const IUnit* part = unit.IUnit();
    return part != nullptr ? part->orders.CurrentAttackTarget() : nullptr;
}
