// A match on the shipped map crowded with lane minions, half a side, each holding an order to walk
// to the other side's tower: the orders refer to entities that leave the world with the rest, which
// is what a teardown of a crowded match has to find.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/UnitPoolRoom.h"

#include <cstdint>
#include <string>

class CrowdedMatch
{
public:
    static constexpr int32_t kTowerCount = 2;

    // Starts the match in the loaded world with minionCount minions beside the two towers. Why it
    // could not, empty when it did: a case the unit pool cannot hold beside the map's own units is
    // refused before any is created, and the world is left loaded without a game.
    static std::string Start(World& world, int32_t minionCount)
    {
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open");
        // The map's own units are in the pool by now.
        const std::string refusal = UnitPoolRefusal(kTowerCount + minionCount);
        if (!refusal.empty())
        {
            world.TeardownState();
            return refusal;
        }
        const std::string missing = CreateUnits(world, minionCount);
        if (!missing.empty())
            return missing;
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
        return "";
    }

private:
    // Units are created as the simulation creates them, drawing from the world's stream.
    static std::string CreateUnits(World& world, int32_t minionCount)
    {
        World::RandModifiableScope simulating(world);
        Entity* towers[kTowerCount] = {CreateUnit(world, "Tower_Highmoor", 0, 0),
                                       CreateUnit(world, "Tower_Highmoor", 1, 1)};
        if (towers[0] == nullptr || towers[1] == nullptr)
            return "a tower was not created";
        for (int32_t i = 0; i < minionCount; ++i)
        {
            Entity* minion = CreateUnit(world, "Minion_Fenguard", i % 2, i);
            if (minion == nullptr)
                return "minion " + std::to_string(i) + " was not created";
            OrderParams params;
            params.SetupMoveToEntity(OrderSourceType::Command, *minion, towers[1 - i % 2], OrderParams::kAttackMoveNone,
                                     Vector3());
            minion->IUnit()->orders.AddOrder(params);
        }
        return "";
    }

    static Entity* CreateUnit(World& world, const char* defName, int32_t teamIndex, int32_t index)
    {
        EntityDefId id;
        id.SetName(defName);
        const float x = static_cast<float>(index % 128);
        const float z = static_cast<float>(index / 128 % 128);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
        params.teamIndex = teamIndex;
        return world.Entities().CreateUnit(params);
    }
};
