// A match host for tests on the small package "Fen" (FenWorldPackage.h): the world, command and
// packet layers, a WorldServer listening on 127.0.0.1 on a port the system picked (tried again
// while the host is not listening), and raw ENet clients that speak to it in packets. Pump runs
// the host frame by frame and collects what each client received, read back into packets, until a
// condition holds or the bounded wait ends. Every line the host printed is kept.
#pragma once

#include "Game/Debug/DebugLatency.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerJoin.h"
#include "Game/WorldServer/WorldServerSetupParams.h"
#include "Support/FenWorldPackage.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestENetClient.h"
#include "Support/TestENetHost.h"
#include "Support/TestSeats.h"
#include "Support/WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TestMatchHost
{
public:
    static constexpr int64_t kGameId = 4400417;
    static constexpr const char* kPassword = "reed";
    static constexpr const char* kGameModeId = "Fen_Open";
    static constexpr int32_t kListenAttempts = 5;

    // One raw client and the packets it received, in order.
    struct Client
    {
        explicit Client(int32_t port)
            : enet(port)
        {
        }
        TestENetClient enet;
        std::vector<PooledPacket> received;

        // The received packets of the kind, in order.
        template <typename PacketType>
        std::vector<PacketType*> Of()
        {
            std::vector<PacketType*> found;
            for (const PooledPacket& packet : received)
            {
                if (packet->id == PacketType::kPacketId)
                    found.push_back(static_cast<PacketType*>(packet.get()));
            }
            return found;
        }
        size_t CountOf(WorldPacketId id) const
        {
            return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                     [id](const PooledPacket& packet) { return packet->id == id; }));
        }
    };

    TestMatchHost()
        : systems(false)
    {
        WriteFenWorldPackage(systems.Data());
        systems.Load();
        setup.SetupType = WorldServerSetupType::StartNewGame;
        setup.WorldGameModeId = kGameModeId;
        setup.GameId = kGameId;
        setup.Password = kPassword;
        setup.RandomSeed = 5113;
        setup.WillExecuteAnyCommands = true;
        setup.ConnectionTimeout = 5.0f;
    }

    ~TestMatchHost()
    {
        clients.clear();
        server.Teardown();
    }

    TestMatchHost(const TestMatchHost&) = delete;
    TestMatchHost& operator=(const TestMatchHost&) = delete;

    // A custom game's lobby in its setup, of two teams of two seats, all free.
    static Lobby CustomGameLobby()
    {
        Lobby lobby;
        lobby.initialLobbyState = LobbyState::GameSetup;
        lobby.state = LobbyState::GameSetup;
        lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
        return lobby;
    }

    // A matched game's lobby in hero selection with the accounts seated at seats 0, 1, ... and
    // computer players at the rest.
    static Lobby GivenSeatsLobby(const std::vector<int64_t>& accounts)
    {
        Lobby lobby;
        lobby.initialLobbyState = LobbyState::AvatarSelection;
        lobby.state = LobbyState::AvatarSelection;
        lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
        for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
        {
            PlayerSlot& slot = lobby.playerSlots.Slot(i);
            if (i < static_cast<int32_t>(accounts.size()))
            {
                PlayerSlotHumanDetails details;
                details.accountId = accounts[static_cast<size_t>(i)];
                details.playerName.Append(("Player" + std::to_string(i)).c_str());
                slot.OccupyWithHuman(details);
            }
            else
            {
                SeatAi(slot);
            }
        }
        return lobby;
    }

    // Sets the host up with the lobby on a free port; false when it never listened.
    bool Start(const Lobby& lobby)
    {
        setup.lobby = lobby;
        for (int32_t attempt = 0; attempt < kListenAttempts; ++attempt)
        {
            setup.Port = TestENetHost::UnusedPort();
            server.Setup(setup);
            if (server.GetNetwork().IsListening())
                return true;
            server.Teardown();
        }
        return false;
    }

    // Connected, as the host saw it: it has taken the client over.
    Client& Connect()
    {
        const size_t known = server.GetNetwork().GetClients().size();
        clients.push_back(std::make_unique<Client>(setup.Port));
        Client& client = *clients.back();
        Pump([&] { return client.enet.IsConnected() && server.GetNetwork().GetClients().size() > known; });
        return client;
    }

    static void FillRequest(JoinGameRequestPacket& request, int64_t accountId, const char* name)
    {
        request.gameId = kGameId;
        request.password = kPassword;
        request.playerDetails.accountId = accountId;
        request.playerDetails.playerName.Append(name);
        request.compileFlags = WorldServerJoin::kCompileFlags;
        request.entityDefSystemChecksum = g_entityDefSystem != nullptr ? g_entityDefSystem->GetCombinedChecksum() : 0;
    }

    void Send(Client& client, Packet& packet)
    {
        client.enet.SendBytes(packets.Frame(packet), GetWorldPacketChannel(packet.id));
    }
    void SendBytes(Client& client, const std::vector<uint8_t>& bytes, int32_t channel)
    {
        client.enet.SendBytes(bytes, channel);
    }

    // Connects, joins and waits for the reply; null when none came.
    JoinGameReplyPacket* Join(Client& client, int64_t accountId, const char* name)
    {
        JoinGameRequestPacket request;
        FillRequest(request, accountId, name);
        const size_t before = client.CountOf(WorldPacketId::JoinGameReply);
        Send(client, request);
        if (!Pump([&] { return client.CountOf(WorldPacketId::JoinGameReply) > before; }))
            return nullptr;
        return client.Of<JoinGameReplyPacket>().back();
    }

    // One host frame of steps, then what every client received, until condition holds.
    template <typename Condition>
    bool Pump(Condition&& condition, int32_t stepsPerFrame = 0,
              std::chrono::milliseconds deadline = std::chrono::seconds(10))
    {
        return WaitUntil(
            [&] {
                server.Update(stepsPerFrame);
                TakeReceived();
                return condition();
            },
            deadline);
    }

    void TakeReceived()
    {
        for (const std::unique_ptr<Client>& client : clients)
        {
            for (const TestENetClient::Received& bytes : client->enet.TakeReceived())
            {
                PooledPacket packet = packets.Receive(bytes.bytes);
                if (packet != nullptr)
                    client->received.push_back(std::move(packet));
            }
        }
    }

    // The lines printed so far, read under the capture's lock: the network thread prints too.
    std::vector<std::string> Lines()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.PrintedLines();
    }
    bool HasLine(const std::string& line)
    {
        const std::vector<std::string> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool HasLineStartingWith(const std::string& start)
    {
        const std::vector<std::string> lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }
    std::vector<std::string> Asserts()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.Asserts();
    }
    std::vector<std::string> Errors()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.Errors();
    }

    OutputCapture output;
    ScopedWorldSystems systems;
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    MatchPacketEnd packets;
    WorldServerSetupParams setup;
    // The host's simulated latency, off unless a test turns it on.
    DebugLatency serverLatency{"Debug-ServerLatency"};
    WorldServer server{&serverLatency};
    std::vector<std::unique_ptr<Client>> clients;
};
