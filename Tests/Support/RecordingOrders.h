// The unit orders commands give, recorded in place of the world's while it lives: each added order
// with its unit, and the units told to stop by a stop command.
#pragma once

#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"

#include <utility>
#include <vector>

class Entity;

class RecordingOrders : public UnitCommandOrders
{
public:
    RecordingOrders() { SetUnitCommandOrders(this); }
    ~RecordingOrders() override { SetUnitCommandOrders(nullptr); }
    void AddOrder(Entity& unit, const OrderParams& params) override { orders.emplace_back(&unit, params); }
    void StopForStopCommand(Entity& unit) override { stopped.push_back(&unit); }

    std::vector<std::pair<Entity*, OrderParams>> orders;
    std::vector<Entity*> stopped;
};
