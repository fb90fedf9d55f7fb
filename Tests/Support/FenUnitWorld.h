// The host world of FenMatch with a new game started, for tests that
// create units and run ticks: units of the shipped definitions and players at chosen seats.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class FenUnitWorld : public FenMatch
{
protected:
    explicit FenUnitWorld(const std::string& extraEntities = std::string())
        : FenMatch(extraEntities)
    {
        StartMatch(world, kSeed);
    }

    ~FenUnitWorld() override
    {
        for (World* each : {&world, &other})
            each->Simulation().SetSteps(nullptr);
    }

    static constexpr int32_t kSeed = 4711;

    // Loads "Fen_Open" into world and starts a new game.
    static void StartMatch(World& target, int32_t seed)
    {
        OutputCapture capture;
        // Extra entities of a file that fails to read would leave no world to test.
        EXPECT_TRUE(target.LoadWorld("Fen_Open")) << testing::PrintToString(capture.Errors());
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        target.StartNewGame(seed, seats, DebugWorldState(), "Fen_Open");
    }

    static Entity* Proxy(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyUnit();
    }

    static Entity* CreateUnit(World& target, const char* name, int32_t playerIndex = -1, int32_t teamIndex = -1)
    {
        CreateUnitParams params(Proxy(name), Vector3(), Matrix33());
        params.playerIndex = playerIndex;
        params.teamIndex = teamIndex;
        // Creation draws from the world's stream, as it does inside a tick.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }
    Entity* CreateUnit(const char* name, int32_t playerIndex = -1, int32_t teamIndex = -1)
    {
        return CreateUnit(world, name, playerIndex, teamIndex);
    }

    // A player of a human seat, created as a new game creates it.
    static Entity* AddPlayer(World& target, int32_t playerIndex, int32_t teamIndex)
    {
        PlayerSlot seat;
        seat._coreState.teamIndex = teamIndex;
        SeatHuman(seat, "Seat");
        return target.Entities().CreatePlayer(playerIndex, seat);
    }
    Entity* AddPlayer(int32_t playerIndex, int32_t teamIndex) { return AddPlayer(world, playerIndex, teamIndex); }

    // Runs the tick's simulation and physics as the world's tick does, then counts the tick.
    static void RunTick(World& target) { RunWorldTick(target); }

    // One tick in the match's world and in the other, whose full checksums must then agree; a
    // failure names the tick and both checksums.
    testing::AssertionResult RunTickInBothWorlds(int32_t tick)
    {
        return ::RunTickInBothWorlds(world, other, tick, FullParams());
    }

    // The match's world, and a second one for comparisons.
    World& world = server;
    World& other = client;
};
