// A match on the shipped map Highmoor for unit and world tests, started as a new game. Its open
// middle lies about (95, 25); a grass patch, number 0, ends between columns 61 and 62 of row 70.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/TwoWorlds.h"

#include <gtest/gtest.h>

#include <cstdint>

class HighmoorMatch : public TwoWorlds
{
protected:
    // gameModeId: one of the shipped map's game modes.
    explicit HighmoorMatch(const char* gameModeId = "Highmoor_Open")
        : TwoWorlds(true)
    {
        StartMatch(world, gameModeId);
    }

public:
    // Loads the game mode into target and starts a new game of one player a side.
    static void StartMatch(World& target, const char* gameModeId = "Highmoor_Open")
    {
        OutputCapture capture;
        target.LoadWorld(gameModeId);
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        target.StartNewGame(31, seats, DebugWorldState(), gameModeId);
    }

protected:
    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, float x, float z)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }
    Entity* CreateUnit(const char* name, int32_t teamIndex, float x, float z)
    {
        return CreateUnit(world, name, teamIndex, x, z);
    }

    // The count of the side of teamIndex at tile (x, z).
    int32_t Count(int32_t teamIndex, int32_t x, int32_t z) const
    {
        return world.GetDetectGrid().GetRefCount(teamIndex, x + z * world.GetDetectGrid().TileCounts().width);
    }
};
