// What a player's pets ask of a unit's orders: to stop them all, or only the attacks. The
// program's instance answers each call through the unit's orders; tests put a recording instance
// in its place.
#pragma once

class Entity;

class UnitOrderStops
{
public:
    virtual ~UnitOrderStops() = default;

    // Every order in both of the unit's order lists stops; neither move nor attack orders are kept.
    virtual void StopAllOrders(Entity& unit);
    // The unit's orders of the type Attack stop; move and other orders go on.
    virtual void StopAttackOrders(Entity& unit);
};

// The program's instance; null brings back the world's own, which does the work.
UnitOrderStops& GetUnitOrderStops();
void SetUnitOrderStops(UnitOrderStops* stops);
