// Goals: in a ten-seat match of ten human clients on loopback, each giving commands at a steady
// human rate (a move every 250 ms, an ability or a purchase every 2 s), the ENet traffic of one
// client is at most 2 KB/s down ("DownBytesPerSecondPerClient") and 1 KB/s up
// ("UpBytesPerSecondPerClient"), counted at the host's ENet host over the measured seconds. The
// match is played on the small test package "Fen": the traffic is the commands' and the lock
// step's, whatever the map, and eleven worlds of it keep the real-time pace in any build.
#include "Core/Math/RandomStream.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldServer/WorldServerNetworkThread.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ShippedHeroes.h"
#include "Support/TestMatchHost.h"
#include "Support/TestWorldClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int32_t kMatchTrafficSeats = 10;
constexpr int32_t kMatchTrafficStepMilliseconds = 10;
// A move every 250 ms and an ability or a purchase every 2 s of match time.
constexpr int32_t kMoveTicks = 25;
constexpr int32_t kActionTicks = 200;
// The first seconds carry the joins, the loading and the first validations; the rest is the
// steady match that is measured.
constexpr int32_t kTrafficWarmUpTicks = 300;
constexpr int32_t kTrafficMeasuredTicks = 1000;

Lobby MatchTrafficLobby()
{
    Lobby lobby;
    lobby.initialLobbyState = LobbyState::AvatarSelection;
    lobby.state = LobbyState::AvatarSelection;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    const std::vector<const char*> heroes = ShippedHeroNames();
    for (int32_t seat = 0; seat < kMatchTrafficSeats; ++seat)
    {
        PlayerSlot& slot = lobby.playerSlots.Slot(seat);
        PlayerSlotHumanDetails details;
        details.accountId = 100 + seat;
        details.playerName.Append("Seat");
        slot.OccupyWithHuman(details);
        slot._heroState._heroDefId.SetName(heroes[static_cast<size_t>(seat)]);
    }
    return lobby;
}

class MatchTraffic
{
public:
    MatchTraffic()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
        host.setup.ChecksumParams.SetInterval(100);
        isListening = host.Start(MatchTrafficLobby());
        for (int32_t seat = 0; seat < kMatchTrafficSeats && isListening; ++seat)
        {
            clients.push_back(std::make_unique<TestWorldClient>());
            WorldClientSetupParams params;
            params.SetupType = WorldClientSetupType::JoinGame;
            params.HasConnection = true;
            params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), host.setup.Port);
            params.GameId = TestMatchHost::kGameId;
            params.Password = TestMatchHost::kPassword;
            params.player = host.setup.lobby.playerSlots.Slot(seat)._coreState._humanDetails;
            params.ShouldSendGameSignals = false;
            params.HasEffects = false;
            clients.back()->Setup(params);
        }
    }

    ~MatchTraffic()
    {
        clients.clear();
        host.server.Teardown();
        g_randomStream = previousStream;
    }

    MatchTraffic(const MatchTraffic&) = delete;
    MatchTraffic& operator=(const MatchTraffic&) = delete;

    bool IsListening() const { return isListening; }

    // Joins every client and starts the match; false when a client never joined.
    bool Start()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!AllJoined())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame(0);
        }
        return host.server.StartGame();
    }

    // Runs in real time, a step every 10 ms, until the host's world reaches tick.
    bool RunUntilTick(int32_t tick)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        auto next = std::chrono::steady_clock::now();
        while (host.server.GetServerWorld().GetTick() < tick)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame(1);
            next += std::chrono::milliseconds(kMatchTrafficStepMilliseconds);
            std::this_thread::sleep_until(next);
        }
        return true;
    }

    ENetTotals HostTotals() { return host.server.GetNetwork().GetThread().GetTotals(); }

private:
    bool AllJoined() const
    {
        for (const std::unique_ptr<TestWorldClient>& client : clients)
        {
            if (!client->GetNetwork().HasJoinedGame())
                return false;
        }
        return true;
    }

    void Frame(int32_t steps)
    {
        host.server.Update(steps);
        for (size_t seat = 0; seat < clients.size(); ++seat)
        {
            TestWorldClient& client = *clients[seat];
            if (client.IsPlaying())
                GiveCommands(client, static_cast<int32_t>(seat));
            client.Update(1);
            client.ticks.clear();
        }
    }

    // What a player does at a human rate: moves often, now and then an ability or a purchase, on
    // ticks of the seat's own so that the clients do not all send at once.
    void GiveCommands(TestWorldClient& client, int32_t seat)
    {
        const int32_t tick = client.GetWorld()->GetTick() + seat * 3;
        if (tick == lastCommandTick[static_cast<size_t>(seat)])
            return;
        lastCommandTick[static_cast<size_t>(seat)] = tick;
        if (tick % kMoveTicks == 0)
        {
            HeroMoveToPositionCommand move;
            move.x = 1.0f + static_cast<float>((tick / kMoveTicks) % 9);
            move.z = 1.0f + static_cast<float>(seat % 9);
            client.SendCommand(move);
        }
        if (tick % kActionTicks == 0)
        {
            const Entity* hero = HeroOf(client, seat);
            if ((tick / kActionTicks) % 2 == 0 && hero != nullptr)
            {
                HeroUseAbilityCommand ability;
                ability.abilityDefId.SetName(hero->IUnit()->Def()->abilities.abilities[0].GetName());
                ability.targetPosition = Vector3(5.0f, 0.0f, 5.0f);
                client.SendCommand(ability);
            }
            else
            {
                PurchaseItemCommand purchase;
                purchase.itemDefId.SetName("Item_MarshTonic");
                client.SendCommand(purchase);
            }
        }
    }

    static const Entity* HeroOf(TestWorldClient& client, int32_t seat)
    {
        const Entity* player = client.GetWorld()->Players().GetPlayer(seat);
        return player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    }

    ScopedTempFolder userFolder{true};
    TestMatchHost host;
    RandomStream stream;
    RandomStream* previousStream;
    bool isListening = false;
    std::vector<std::unique_ptr<TestWorldClient>> clients;
    std::vector<int32_t> lastCommandTick = std::vector<int32_t>(kMatchTrafficSeats, -1);
};
} // namespace

// The whole match is one iteration: seconds of real time, most of them waiting for the clock.
static void MatchTrafficTenClients(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        MatchTraffic match;
        const char* failure = !match.IsListening() ? "the host is not listening"
                              : !match.Start()     ? "the clients did not join or the match did not start"
                              : !match.RunUntilTick(kTrafficWarmUpTicks) ? "the match fell behind in its first seconds"
                                                                         : nullptr;
        if (failure != nullptr)
        {
            state.SkipWithError(failure);
            return;
        }
        const ENetTotals before = match.HostTotals();
        state.ResumeTiming();
        if (!match.RunUntilTick(kTrafficWarmUpTicks + kTrafficMeasuredTicks))
        {
            state.SkipWithError("the match fell behind");
            return;
        }
        const ENetTotals after = match.HostTotals();
        const double seconds = static_cast<double>(kTrafficMeasuredTicks) * kMatchTrafficStepMilliseconds / 1000.0;
        const double perClient = seconds * kMatchTrafficSeats;
        state.counters["DownBytesPerSecondPerClient"] =
            static_cast<double>(after.sentBytes - before.sentBytes) / perClient;
        state.counters["UpBytesPerSecondPerClient"] =
            static_cast<double>(after.receivedBytes - before.receivedBytes) / perClient;
    }
}
BENCHMARK(MatchTrafficTenClients)->Iterations(1)->Unit(benchmark::kMillisecond);
