// The base of the fixtures that run a match in one world and keep a second beside it, to compare
// with or to read a state into: the test's world systems, the two worlds, their teardown and the
// state copy from the first into the second.
#pragma once

#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>

class TwoWorlds : public testing::Test
{
protected:
    // loadShippedData false: the fixture writes its own data into systems.Data(), then calls
    // systems.Load().
    explicit TwoWorlds(bool loadShippedData)
        : systems(loadShippedData)
    {
    }

    ~TwoWorlds() override { TeardownWorlds(); }

    // A fixture whose own members the worlds use (a client, a script's definitions) tears the
    // worlds down in its destructor, before those members go.
    void TeardownWorlds()
    {
        OutputCapture capture;
        for (World* each : {&world, &other})
        {
            if (each->IsStateValid())
                each->TeardownState();
            if (each->IsWorldLoaded())
                each->Teardown();
        }
    }

    // Loads gameModeId into the second world and reads the first's state into it in the given
    // form, as a joining client or a loaded save does (see ::CopyWorldState).
    testing::AssertionResult CopyWorldState(const char* gameModeId, RoundTrip::Form form = RoundTrip::Form::Binary)
    {
        return ::CopyWorldState(world, other, gameModeId, -1, form);
    }
    // Between any two worlds, as the free function; declared here so that the member above does
    // not hide it from the fixtures' tests.
    static testing::AssertionResult CopyWorldState(World& from, World& into, const char* gameModeId,
                                                   int32_t stateVersion = -1,
                                                   RoundTrip::Form form = RoundTrip::Form::Binary)
    {
        return ::CopyWorldState(from, into, gameModeId, stateVersion, form);
    }

    ScopedWorldSystems systems;
    // The match's world, and a second one to compare with or to read its states into.
    World world{"Server"};
    World other{"Client"};
};
