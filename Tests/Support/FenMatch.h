// A match on the package "Fen" (FenWorldPackage.h) for tests of world states and saves: a host
// world with a running match of a few players and a client world to read it into.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/World.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <cstdint>

class FenMatch : public testing::Test
{
protected:
    FenMatch()
        : systems(false)
    {
        WriteFenWorldPackage(systems.Data());
        systems.Load();
    }

    ~FenMatch() override
    {
        OutputCapture capture;
        for (World* world : {&server, &client})
        {
            if (world->IsStateValid())
                world->TeardownState();
            if (world->IsWorldLoaded())
                world->Teardown();
        }
    }

    static WorldChecksumParams FullParams()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        params.includeGrids = true;
        return params;
    }

    // Loads "Fen_Open" into the server and starts a match well under way: players with gaps in
    // their ids, debug switches set and the clock advanced.
    void StartServerMatch()
    {
        OutputCapture capture;
        ASSERT_TRUE(server.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        ASSERT_TRUE(server.StartNewGame(9157, seats));
        EntityDefId playerDef;
        playerDef.SetName("Player");
        for (int32_t i = 0; i < 4; ++i)
            server.Entities().CreateEntity(playerDef.EntityDef(), nullptr);
        server.Entities().ReleasePlayer(server.Entities().FindEntity(1, EntityType::Player));
        server.GetDebugWorldState().ignoreDamage = true;
        server.GetDebugWorldState().heroDamageScalar = 1.25f;
        server.SetTick(4321);
        ASSERT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }

    ScopedWorldSystems systems;
    World server{"Server"};
    World client{"Client"};
};
