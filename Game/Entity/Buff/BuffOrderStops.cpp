#include "Game/Entity/Buff/BuffOrderStops.h"

namespace
{
BuffOrderStops g_neutralBuffOrderStops;
BuffOrderStops* g_buffOrderStops = &g_neutralBuffOrderStops;
} // namespace

void BuffOrderStops::StopOrdersFromBuff(Entity&, const Entity&)
{
}

BuffOrderStops& GetBuffOrderStops()
{
    return *g_buffOrderStops;
}

void SetBuffOrderStops(BuffOrderStops* stops)
{
    g_buffOrderStops = stops != nullptr ? stops : &g_neutralBuffOrderStops;
}
