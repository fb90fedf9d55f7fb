#include "Game/Entity/Order/UnitOrderStops.h"

namespace
{
UnitOrderStops g_neutralStops;
UnitOrderStops* g_stops = &g_neutralStops;
} // namespace

UnitOrderStops& GetUnitOrderStops()
{
    return *g_stops;
}

void SetUnitOrderStops(UnitOrderStops* stops)
{
    g_stops = stops != nullptr ? stops : &g_neutralStops;
}

void UnitOrderStops::StopAllOrders(Entity&)
{
}

void UnitOrderStops::StopAttackOrders(Entity&)
{
}
