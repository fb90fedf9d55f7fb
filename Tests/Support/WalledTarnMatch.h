// A match on Tarn's 24 x 24 flat tiles (walkable from 2.5 to 20.5) split by a wall of blocked
// squares along x = 12 (from 11 to 13), with a gap one unit wide between z = 11 and z = 12: the
// ground of the path search, funnel and path following tests. Units of the shipped definitions
// are created where a test asks.
#pragma once

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/TarnWorldPackage.h"
#include "Support/TwoWorlds.h"

#include <gtest/gtest.h>

#include <cstdint>

class WalledTarnMatch : public TwoWorlds
{
protected:
    explicit WalledTarnMatch(const std::vector<TarnPlacedUnit>& placed = {})
        : TwoWorlds(false)
    {
        TarnWorld tarn;
        for (float z : {1.0f, 3.0f, 5.0f, 7.0f, 9.0f, 10.0f, 13.0f, 15.0f, 17.0f, 19.0f, 21.0f, 23.0f})
            tarn.blockers.push_back({12.0f, z, 0.0f, 1.0f, 1.0f});
        tarn.units = placed;
        WriteTarnWorldPackage(systems.Data(), tarn);
        systems.Load();
        Start(world);
    }

    // Loads "Tarn_Open" into target and starts a match; the build's reports are kept out.
    static void Start(World& target)
    {
        OutputCapture capture;
        target.LoadWorld("Tarn_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        target.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open");
    }

    Entity* CreateUnit(const char* name, const Vector3& position, int32_t playerIndex = -1)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), position, Matrix33());
        params.playerIndex = playerIndex;
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    NavMesh& mesh = world.GetNavMesh();
};
