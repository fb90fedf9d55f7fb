// A fake world client set up as joined to a match (account 42, "Ada"), whose own network connects
// to a test host on loopback, so that a test reads back what the client sends. The packets the
// host received are read in order; the definitions of ids sent by index are those of the scope
// around it.
#pragma once

#include "Support/FakeMatchClient.h"
#include "Support/MatchPacketSystems.h"
#include "Support/TestENetHost.h"
#include "Support/WaitUntil.h"

#include <chrono>
#include <cstdint>
#include <vector>

class HostedFakeWorldClient
{
public:
    static constexpr int64_t kLocalAccountId = 42;

    HostedFakeWorldClient()
    {
        WorldClientSetupParams& setup = client.setupParams;
        setup.SetupType = WorldClientSetupType::JoinGame;
        setup.HasConnection = true;
        setup.player.accountId = kLocalAccountId;
        setup.player.playerName.Append("Ada");
        setup.connectionTimeoutSeconds = 5.0f;
        client.isSetup = true;
        client.shouldSendGameSignals = true;
    }
    ~HostedFakeWorldClient() { client.GetNetwork().Disconnect(); }
    HostedFakeWorldClient(const HostedFakeWorldClient&) = delete;
    HostedFakeWorldClient& operator=(const HostedFakeWorldClient&) = delete;

    // Connected, with the join request taken; false when the host never saw the client.
    bool Connect()
    {
        client.GetNetwork().Connect("127.0.0.1", host.Port());
        return Pump([this] { return client.GetNetwork().IsConnected() && !received.empty(); }) && TakeNext() != nullptr;
    }

    // The next packet the host received, waiting for it a bounded time; null when none came.
    PooledPacket TakeNext()
    {
        if (!Pump([this] { return !received.empty(); }))
            return nullptr;
        const std::vector<uint8_t> bytes = received.front().bytes;
        received.erase(received.begin());
        return packets.Receive(bytes);
    }

    MatchPacketEnd packets;
    TestENetHost host;
    FakeMatchClient client;

private:
    template <typename Condition>
    bool Pump(Condition&& condition, std::chrono::milliseconds deadline = std::chrono::seconds(5))
    {
        return WaitUntil(
            [&] {
                const std::vector<TestENetHost::Received> taken = host.TakeReceived();
                received.insert(received.end(), taken.begin(), taken.end());
                client.GetNetwork().Update();
                return condition();
            },
            deadline);
    }

    std::vector<TestENetHost::Received> received;
};
