// An order entity that moves its unit, for tests that drive a unit's movement themselves: the
// movement takes a move only from an order that moves. The order is in no queue; the world
// releases it with its units.
#pragma once

#include "Game/Entity/Order/OrderParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

inline Entity* CreateStandInMoveOrder(World& world, Entity* owner)
{
    OrderParams params;
    params.orderType = OrderType::Move;
    return world.Entities().CreateOrder(params, owner);
}
