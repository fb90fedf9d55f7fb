/*
 * Passes requests to stop a unit's orders on to its order queue, through an instance that can be
 * replaced. An entity without a unit part ignores them.
 */
#include "Game/Entity/Order/UnitOrderStops.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
ReplaceableInstance<UnitOrderStops> g_stops;
} // namespace

UnitOrderStops& GetUnitOrderStops()
{
    return g_stops.Get();
}

void SetUnitOrderStops(UnitOrderStops* stops)
{
    g_stops.Set(stops);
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
