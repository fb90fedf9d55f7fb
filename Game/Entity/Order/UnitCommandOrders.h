// What a player's commands ask of a unit's orders and unit AI: to add an order, to stop for the
// stop command, and the attack target the unit pursues. The program's instance answers each call
// through the unit's orders; tests put a recording instance in its place.
#pragma once

class Entity;
class OrderParams;

class UnitCommandOrders
{
public:
    virtual ~UnitCommandOrders() = default;

    // The order joins the unit's queue as params say (queued, in front, or replacing the others);
    // an order from a command also lifts the stop command's hold on the unit AI.
    virtual void AddOrder(Entity& unit, const OrderParams& params);
    // The stop command: the added orders and then the orders stop, keeping neither move nor attack
    // orders, and the unit AI holds still until a command adds an order.
    virtual void StopForStopCommand(Entity& unit);
    // The target of the unit's current attack, or null.
    virtual Entity* CurrentAttackTarget(const Entity& unit) const;
};

// The program's instance; null brings back the world's own, which does the work.
UnitCommandOrders& GetUnitCommandOrders();
void SetUnitCommandOrders(UnitCommandOrders* orders);
