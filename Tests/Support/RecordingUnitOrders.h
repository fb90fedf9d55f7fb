// Records the orders a unit's AI gives and the stops it asks for, in place of the units' orders,
// and answers the attack target the test says the unit pursues.
#pragma once

#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"

#include <string>
#include <vector>

class RecordingUnitOrders : public UnitCommandOrders, public UnitOrderStops
{
public:
    RecordingUnitOrders()
    {
        SetUnitCommandOrders(this);
        SetUnitOrderStops(this);
    }
    ~RecordingUnitOrders() override
    {
        SetUnitCommandOrders(nullptr);
        SetUnitOrderStops(nullptr);
    }
    RecordingUnitOrders(const RecordingUnitOrders&) = delete;
    RecordingUnitOrders& operator=(const RecordingUnitOrders&) = delete;

    void AddOrder(Entity&, const OrderParams& params) override { orders.push_back(params); }
    void StopAllOrders(Entity&) override { stops.emplace_back("all"); }
    void StopAttackOrders(Entity&) override
    {
        stops.emplace_back("attack");
        attackTarget = nullptr;
    }
    Entity* CurrentAttackTarget(const Entity&) const override { return attackTarget; }

    std::vector<OrderParams> orders;
    std::vector<std::string> stops;
    // What every unit attacks, as far as the AI asks; an attack stop forgets it.
    Entity* attackTarget = nullptr;
};
