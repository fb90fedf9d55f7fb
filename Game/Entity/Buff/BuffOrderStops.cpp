#include "Game/Entity/Buff/BuffOrderStops.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
BuffOrderStops g_worldBuffOrderStops;
BuffOrderStops* g_buffOrderStops = &g_worldBuffOrderStops;
} // namespace

void BuffOrderStops::StopOrdersFromBuff(Entity& unit, const Entity& buff)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->orders.StopOrdersFromBuff(&buff);
}

BuffOrderStops& GetBuffOrderStops()
{
    return *g_buffOrderStops;
}

void SetBuffOrderStops(BuffOrderStops* stops)
{
    g_buffOrderStops = stops != nullptr ? stops : &g_worldBuffOrderStops;
}
