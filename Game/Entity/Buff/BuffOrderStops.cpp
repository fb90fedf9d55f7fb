/*
 * Forwards a buff's request to stop its orders to the unit's order part, through an instance that
 * can be replaced.
 */
#include "Game/Entity/Buff/BuffOrderStops.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
ReplaceableInstance<BuffOrderStops> g_buffOrderStops;
} // namespace

void BuffOrderStops::StopOrdersFromBuff(Entity& unit, const Entity& buff)
{
    // An entity without a unit part has no orders, so nothing happens.
    if (unit.IUnit() != nullptr)
        unit.IUnit()->orders.StopOrdersFromBuff(&buff);
}

BuffOrderStops& GetBuffOrderStops()
{
    return g_buffOrderStops.Get();
}

void SetBuffOrderStops(BuffOrderStops* stops)
{
    g_buffOrderStops.Set(stops);
}
