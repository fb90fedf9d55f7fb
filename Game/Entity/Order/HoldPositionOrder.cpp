/*
 * Treats two hold orders as duplicates by type alone, since holding uses no other parameter.
 */
#include "Game/Entity/Order/HoldPositionOrder.h"

HoldPositionOrder::HoldPositionOrder(Entity* orderEntity)
    : Order(orderEntity)
{
}

bool HoldPositionOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    return other.orderType == params.orderType;
}
