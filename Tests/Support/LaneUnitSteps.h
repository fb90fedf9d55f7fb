// Steps on the units of a running match that tests of lanes and of the AI share: a side's lane
// tower found by where it stands, a unit moved, and an attack order placed and started.
#pragma once

#include "Core/Math/Basis.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <cstdint>

// The side's tower of the lane standing at (x, z); a failure of the test without one.
inline Entity* TowerAt(const ITeam& team, int32_t laneIndex, float x, float z)
{
    const EntityList& towers = team.GetLaneTowers(laneIndex);
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        const Vector3& at = (*i)->IUnit()->basis.Basis().position;
        if (at.x == x && at.z == z)
            return *i;
    }
    ADD_FAILURE() << "no tower at " << x << ", " << z;
    return nullptr;
}

inline void TeleportUnit(World& world, Entity* unit, float x, float z)
{
    RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(x, 0.0f, z))); });
}

// A real attack order of the unit AI on target, placed and started.
inline void GiveAttackOrder(World& world, Entity* unit, Entity* target)
{
    OrderParams params;
    params.InitCommon(*unit, OrderSourceType::UnitAi);
    params.orderType = OrderType::Attack;
    params.targetEntity = target;
    RunAsSimulation(world, [&] {
        unit->IUnit()->orders.AddOrder(params);
        unit->IUnit()->orders.UpdateOrders();
    });
}
