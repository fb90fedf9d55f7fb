#include "Game/Entity/Order/UnitCommandOrders.h"

namespace
{
UnitCommandOrders g_neutralOrders;
UnitCommandOrders* g_orders = &g_neutralOrders;
} // namespace

UnitCommandOrders& GetUnitCommandOrders()
{
    return *g_orders;
}

void SetUnitCommandOrders(UnitCommandOrders* orders)
{
    g_orders = orders != nullptr ? orders : &g_neutralOrders;
}

void UnitCommandOrders::AddOrder(Entity&, const OrderParams&)
{
}

void UnitCommandOrders::StopForStopCommand(Entity&)
{
}

Entity* UnitCommandOrders::CurrentAttackTarget(const Entity&) const
{
    return nullptr;
}
