// A real world client for tests, with its own simulated-latency settings, that watches every tick
// it runs: the tick, the commands the world had executed by its end and, when asked, the world's
// whole checksum after it. ClientMatchSystems is what a client's match needs around it on the
// shipped data: a temporary user folder, the world and command layers and a program random stream.
#pragma once

#include "Core/Math/RandomStream.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Debug/EventCaptureType.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"

#include <cstdint>
#include <vector>

class ClientMatchSystems
{
public:
    ClientMatchSystems()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
    }
    ~ClientMatchSystems() { g_randomStream = previousStream; }
    ClientMatchSystems(const ClientMatchSystems&) = delete;
    ClientMatchSystems& operator=(const ClientMatchSystems&) = delete;

private:
    ScopedTempFolder userFolder{true};
    ScopedWorldSystems systems;
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    RandomStream stream;
    RandomStream* previousStream;
};

// Constructed before the client it is given to.
struct TestWorldClientLatency
{
    DebugLatency testLatency{"Debug-ClientLatency"};
};

class TestWorldClient : private TestWorldClientLatency, public WorldClient
{
public:
    struct Tick
    {
        int32_t tick;
        // Commands the world had executed by the end of the tick, since the match began.
        uint32_t executedCommands;
        // Whole checksums only while keepChecksums is set.
        WorldChecksum checksum;
    };

    // localServer: the host this client's teardown ends, if any; hasPresentation: the client draws
    // its matches with a main view of its own.
    explicit TestWorldClient(WorldServer* localServer = nullptr, bool hasPresentation = false)
        : WorldClient(testLatency, localServer, hasPresentation)
    {
    }
    ~TestWorldClient() override { Teardown("TestWorldClient destroyed"); }
    TestWorldClient(const TestWorldClient&) = delete;
    TestWorldClient& operator=(const TestWorldClient&) = delete;

    void AdvanceTick(bool withPresentation) override
    {
        WorldClient::AdvanceTick(withPresentation);
        Tick tick{GetWorld()->GetTick(), GetEventCapture().GetCount(EventCaptureType::CommandExecuted), {}};
        if (keepChecksums)
            tick.checksum = GetWorld()->CalculateChecksum(WorldChecksumParams::Whole());
        ticks.push_back(tick);
    }

    DebugLatency& Latency() { return testLatency; }

    bool keepChecksums = false;
    std::vector<Tick> ticks;
};

// The set-up of a tool client that sends no game signals and whose chat is constrained, so that
// its chat allowance starts at nothing.
inline WorldClientSetupParams ConstrainedChatSetupParams()
{
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::Tool;
    params.ShouldSendGameSignals = false;
    params.IsChatConstrained = true;
    return params;
}
