#include "Game/Entity/Order/UnitOrderStops.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
UnitOrderStops g_worldOrderStops;
UnitOrderStops* g_stops = &g_worldOrderStops;
} // namespace

UnitOrderStops& GetUnitOrderStops()
{
    return *g_stops;
}

void SetUnitOrderStops(UnitOrderStops* stops)
{
    g_stops = stops != nullptr ? stops : &g_worldOrderStops;
}

void UnitOrderStops::StopAllOrders(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->orders.StopAllOrders();
}

void UnitOrderStops::StopAttackOrders(Entity& unit)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->orders.StopAttackOrders();
}
