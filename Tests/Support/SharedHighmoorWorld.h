// One Highmoor match on the shipped data shared by every test of a suite: started in the suite's
// SetUpTestSuite, torn down in its TearDownTestSuite. Tests that change the world put it back.
#pragma once

#include "Game/World/World.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <memory>

class SharedHighmoorWorld
{
public:
    // gameModeId: one of the shipped map's game modes (the open one has no recall).
    static void Start(const char* name = "Client", const char* gameModeId = "Highmoor_Open")
    {
        systems = std::make_unique<ScopedWorldSystems>();
        world = std::make_unique<World>(name);
        HighmoorMatch::StartMatch(*world, gameModeId);
    }

    static void Stop()
    {
        {
            OutputCapture capture;
            if (world->IsStateValid())
                world->TeardownState();
            if (world->IsWorldLoaded())
                world->Teardown();
            world.reset();
        }
        systems.reset();
    }

    static World& Get() { return *world; }

private:
    static inline std::unique_ptr<ScopedWorldSystems> systems;
    static inline std::unique_ptr<World> world;
};
