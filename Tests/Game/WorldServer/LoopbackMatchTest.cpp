// Real match clients and a real host over ENet on 127.0.0.1, on the small package "Fen": joins as a
// client sees them, a custom game from its setup to the match, a ten-seat match in lock step, a
// rejoin, a bad link and a host in another process. Every client keeps its whole checksum of each
// tick it runs and the host's is kept for each of its ticks, so a client that parts from the host
// shows at the first tick it does.
#include "Core/Math/RandomStream.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/ChangeHeroLockedPacket.h"
#include "Game/Network/Packets/ChangeHeroPacket.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Game/Network/Packets/OccupyPlayerSlotPacket.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/ChildProcess.h"
#include "Support/LossyUdpRelay.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ShippedHeroes.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TestMatchHost.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr int64_t kFirstAccount = 9000;
// Long enough for many batches, validations and catch-ups; short enough for the sanitisers.
constexpr int32_t kMatchTicks = 400;
constexpr int32_t kLobbyStepsPerFrame = 25;
constexpr const char* kHostProcessChecksumsVariable = "KESTU_LOOPBACK_HOST_CHECKSUMS";
constexpr const char* kHostProcessPortLine = "Loopback host listening on port ";

int64_t AccountOfSeat(int32_t seat)
{
    return kFirstAccount + seat;
}

// Five a side, the humans at the seats given with the accounts of their seats, computer players at
// the others; every seat with a shipped hero.
Lobby TenSeatLobby(const std::vector<int32_t>& humanSeats)
{
    Lobby lobby;
    lobby.initialLobbyState = LobbyState::AvatarSelection;
    lobby.state = LobbyState::AvatarSelection;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    const std::vector<const char*> heroes = ShippedHeroNames();
    for (int32_t seat = 0; seat < lobby.playerSlots.Count(); ++seat)
    {
        PlayerSlot& slot = lobby.playerSlots.Slot(seat);
        if (std::find(humanSeats.begin(), humanSeats.end(), seat) != humanSeats.end())
        {
            PlayerSlotHumanDetails details;
            details.accountId = AccountOfSeat(seat);
            details.playerName.Append(("Seat" + std::to_string(seat)).c_str());
            slot.OccupyWithHuman(details);
        }
        else
        {
            SeatAi(slot);
        }
        slot._heroState._heroDefId.SetName(heroes[static_cast<size_t>(seat) % heroes.size()]);
    }
    return lobby;
}

class LoopbackMatchTest : public testing::Test
{
protected:
    LoopbackMatchTest()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
        host.setup.ChecksumParams.SetInterval(5);
        host.setup.ChecksumParams.first = true;
        host.setup.ConnectionTimeout = 10.0f;
    }

    ~LoopbackMatchTest() override
    {
        clients.clear();
        host.server.Teardown();
        g_randomStream = previousStream;
    }

    WorldClientSetupParams JoinParams(int64_t accountId, int32_t port) const
    {
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::JoinGame;
        params.HasConnection = true;
        params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), port);
        params.GameId = TestMatchHost::kGameId;
        params.Password = TestMatchHost::kPassword;
        params.player.accountId = accountId;
        params.player.playerName.Append(("Player" + std::to_string(accountId)).c_str());
        params.ShouldSendGameSignals = false;
        params.HasEffects = false;
        params.connectionTimeoutSeconds = 10.0f;
        // The capture counts the commands the client's world executes.
        params.EventCaptureFileName =
            (userFolder.Path() + "/client" + std::to_string(captureFileCount++) + ".ecap").c_str();
        return params;
    }

    // A client set up to join the host (or whoever listens at port), watching every tick.
    TestWorldClient& AddClient(const WorldClientSetupParams& params)
    {
        clients.push_back(std::make_unique<TestWorldClient>());
        TestWorldClient& client = *clients.back();
        client.keepChecksums = true;
        client.Setup(params);
        return client;
    }
    TestWorldClient& AddClient(int64_t accountId) { return AddClient(JoinParams(accountId, host.setup.Port)); }

    // One frame: the host runs a step, keeping its checksum of each tick it runs, then every client
    // that is set up runs a step. The host never stops ticking while its clients catch up: a batch
    // lost on the way is made good only by the next one, as in a match.
    void Frame()
    {
        WorldServer& server = host.server;
        if (server.IsSetup())
        {
            const int32_t before = server.GetServerWorld().GetTick();
            // The lobby's countdowns run in many steps a frame: only the match keeps the clock.
            server.Update(server.IsGameStarted() ? 1 : kLobbyStepsPerFrame);
            const int32_t after = server.GetServerWorld().GetTick();
            if (after != before && server.GetServerWorld().IsStateValid())
                hostChecksums[after] = server.GetServerWorld().CalculateChecksum(WorldChecksumParams::Whole());
        }
        ++frame;
        for (size_t i = 0; i < clients.size(); ++i)
        {
            TestWorldClient& client = *clients[i];
            if (!client.IsSetup())
                continue;
            if (script && client.IsPlaying() && client.GetNetwork().IsConnected())
                script(client, static_cast<int32_t>(i));
            client.Update(1);
        }
    }

    template <typename Condition>
    bool Run(Condition&& condition, std::chrono::milliseconds deadline = 30s)
    {
        return WaitUntil(
            [&] {
                Frame();
                return condition();
            },
            deadline);
    }

    // Every client's heroes walk about and stop now and then, each on frames of its own.
    void ScriptWalkingHeroes()
    {
        script = [this](TestWorldClient& client, int32_t index) {
            if ((frame + index * 7) % 23 != 0)
                return;
            if ((frame / 23) % 4 == 3)
            {
                HeroStopCommand stop;
                client.SendCommand(stop);
                return;
            }
            HeroMoveToPositionCommand move;
            move.x = 1.0f + static_cast<float>((frame + index) % 9);
            move.z = 1.0f + static_cast<float>((frame * 3 + index) % 9);
            client.SendCommand(move);
        };
    }

    // Each tick the client ran has the host's checksum of that tick; the first that differs fails.
    void ExpectAgreesWithHost(const TestWorldClient& client, const std::string& name)
    {
        ASSERT_FALSE(client.ticks.empty()) << name << " ran no tick";
        for (const TestWorldClient::Tick& tick : client.ticks)
        {
            const auto kept = hostChecksums.find(tick.tick);
            ASSERT_NE(kept, hostChecksums.end()) << name << ": the host never ran tick " << tick.tick;
            ASSERT_TRUE(WorldChecksum::IsEqual(kept->second, tick.checksum))
                << name << " at tick " << tick.tick << ": host " << kept->second.ToString().GetBuffer() << ", client "
                << tick.checksum.ToString().GetBuffer();
        }
    }

    void ExpectNoMismatchReported()
    {
        for (const std::unique_ptr<TestWorldClient>& client : clients)
            EXPECT_FALSE(client->HasSavedChecksumMismatch());
        // The small package has no missions for the computer players' team plans, which they
        // report; a mismatch is the report that matters here.
        const std::vector<std::string> errors = host.Errors();
        EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](const std::string& error) {
            return error.rfind("Client checksum does not match", 0) == 0;
        })) << testing::PrintToString(errors);
        // Nor has it a sanctuary, to which a disconnected player's hero is sent back each tick
        // until its client rejoins: that report too is the package's, not the network's.
        const std::vector<std::string> asserts = host.Asserts();
        EXPECT_TRUE(std::all_of(asserts.begin(), asserts.end(), [](const std::string& assert) {
            return assert == "sanctuary != NULL";
        })) << testing::PrintToString(asserts);
    }

    static bool HasReached(TestWorldClient& client, int32_t tick)
    {
        return client.IsPlaying() && client.GetWorld()->GetTick() >= tick;
    }

    // Every client still set up reaches the match's last tick with the host's whole checksum of it.
    void ExpectEveryClientEndsInSync()
    {
        ASSERT_TRUE(Run([&] {
            return std::all_of(clients.begin(), clients.end(), [](const std::unique_ptr<TestWorldClient>& client) {
                return !client->IsSetup() || HasReached(*client, kMatchTicks);
            });
        }));
        const WorldChecksum& last = hostChecksums[kMatchTicks];
        for (const std::unique_ptr<TestWorldClient>& client : clients)
        {
            if (!client->IsSetup())
                continue;
            const auto end = std::find_if(client->ticks.begin(), client->ticks.end(),
                                          [](const TestWorldClient::Tick& tick) { return tick.tick == kMatchTicks; });
            ASSERT_NE(end, client->ticks.end());
            EXPECT_TRUE(WorldChecksum::IsEqual(last, end->checksum)) << end->checksum.ToString().GetBuffer();
        }
    }

    ScopedTempFolder userFolder{true};
    TestMatchHost host;
    RandomStream stream;
    RandomStream* previousStream;
    std::vector<std::unique_ptr<TestWorldClient>> clients;
    std::map<int32_t, WorldChecksum> hostChecksums;
    std::function<void(TestWorldClient&, int32_t)> script;
    mutable int32_t captureFileCount = 0;
    int32_t frame = 0;
};
} // namespace

TEST_F(LoopbackMatchTest, JoinsAreAnsweredAsTheHostDecidesAndARefusedClientIsTornDown)
{
    struct Case
    {
        const char* name;
        bool isCustomGame;
        int64_t gameIdOffset;
        const char* password;
        int64_t accountId;
        JoinGameResult expected;
    };
    const Case cases[] = {
        {"a seated account", false, 0, TestMatchHost::kPassword, AccountOfSeat(0), JoinGameResult::Success},
        {"another game", false, 1, TestMatchHost::kPassword, AccountOfSeat(0), JoinGameResult::FailedGameIdDiffers},
        {"an account without a seat", false, 0, TestMatchHost::kPassword, 77, JoinGameResult::FailedAccountIdNotFound},
        // The password guards only a custom game's setup.
        {"a wrong password for given seats", false, 0, "rush", AccountOfSeat(0), JoinGameResult::Success},
        {"a wrong password in game setup", true, 0, "rush", 77, JoinGameResult::FailedPasswordDiffers},
        {"anyone in game setup", true, 0, TestMatchHost::kPassword, 77, JoinGameResult::Success},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(host.Start(each.isCustomGame ? TestMatchHost::CustomGameLobby() : TenSeatLobby({0})));
        WorldClientSetupParams params = JoinParams(each.accountId, host.setup.Port);
        params.GameId += each.gameIdOffset;
        params.Password = each.password;
        TestWorldClient& client = AddClient(params);
        const std::string resultLine = std::string("Result:") + ToString(each.expected) + " }";
        ASSERT_TRUE(Run([&] { return !client.IsSetup() || client.GetNetwork().HasJoinedGame(); }));
        const std::vector<std::string> lines = host.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind("Server sending JoinGameResponse", 0) == 0 && line.find(resultLine) != std::string::npos;
        })) << resultLine;
        if (each.expected == JoinGameResult::Success)
        {
            EXPECT_TRUE(client.IsSetup());
            EXPECT_EQ(client.GetLobby().GetLobby().state, host.server.GetLobby().state);
        }
        else
        {
            EXPECT_FALSE(client.IsSetup());
            EXPECT_TRUE(host.HasLineStartingWith("WorldClient Teardown. context=JoinGameFailed"));
        }
        EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
        clients.clear();
        host.server.Teardown();
        host.output.Clear();
    }
}

TEST_F(LoopbackMatchTest, TenSeatsInLockStepAgreeWithTheHostAtEveryTick)
{
    const std::vector<int32_t> humanSeats = {0, 3, 5, 9};
    ASSERT_TRUE(host.Start(TenSeatLobby(humanSeats)));
    for (const int32_t seat : humanSeats)
        AddClient(AccountOfSeat(seat));
    ASSERT_TRUE(Run([&] {
        return std::all_of(clients.begin(), clients.end(), [](const std::unique_ptr<TestWorldClient>& client) {
            return client->GetNetwork().HasJoinedGame();
        });
    }));
    ASSERT_TRUE(host.server.StartGame());
    ScriptWalkingHeroes();
    ExpectEveryClientEndsInSync();

    for (size_t i = 0; i < clients.size(); ++i)
        ExpectAgreesWithHost(*clients[i], "client " + std::to_string(i));
    // Every client ran the whole match with the heroes walking as they were told, and validated
    // it as the host asked.
    for (const int32_t seat : humanSeats)
        EXPECT_NE(host.server.GetServerWorld().Players().GetPlayer(seat)->IPlayer()->avatar.Hero(), nullptr);
    for (const std::unique_ptr<TestWorldClient>& client : clients)
    {
        EXPECT_EQ(client->ticks.front().tick, 1);
        EXPECT_GT(client->ticks.back().executedCommands, 4u * humanSeats.size());
    }
    const std::vector<std::string> lines = host.Lines();
    EXPECT_GE(std::count(lines.begin(), lines.end(), "Validating Checksum. Tick:" + std::to_string(kMatchTicks)),
              static_cast<std::ptrdiff_t>(humanSeats.size()));
    ExpectNoMismatchReported();
}

TEST_F(LoopbackMatchTest, ACustomGameGoesFromTheJoinsThroughSeatsAndPicksToTheMatch)
{
    constexpr int64_t kOwner = 501;
    constexpr int64_t kGuest = 502;
    // The lobby's countdowns take their lengths from the shipped constants.
    LoadShippedWorldConst(host.systems);
    Lobby lobby = TestMatchHost::CustomGameLobby();
    lobby.ownerAccountId = kOwner;
    ASSERT_TRUE(host.Start(lobby));
    TestWorldClient& owner = AddClient(kOwner);
    TestWorldClient& guest = AddClient(kGuest);
    ASSERT_TRUE(Run([&] { return owner.GetNetwork().HasJoinedGame() && guest.GetNetwork().HasJoinedGame(); }));

    // Both wait in free slots until each takes a seat on a team of its own.
    struct Pick
    {
        TestWorldClient* client;
        int64_t accountId;
        int32_t teamIndex;
        const char* hero;
    };
    const Pick picks[] = {{&owner, kOwner, 0, "Hero_Cragmaw"}, {&guest, kGuest, 1, "Hero_Emberlyn"}};
    for (const Pick& pick : picks)
    {
        OccupyPlayerSlotPacket seat;
        seat.teamIndex = pick.teamIndex;
        pick.client->GetNetwork().SendPacket(seat, true);
    }
    const auto seatOf = [](const Lobby& seen, int64_t accountId) {
        for (int32_t i = 0; i < seen.playerSlots.Count(); ++i)
        {
            const PlayerSlot& slot = seen.playerSlots.Slot(i);
            if (slot.IsOccupiedWithHuman() && slot._coreState._humanDetails.accountId == accountId)
                return i;
        }
        return -1;
    };
    ASSERT_TRUE(Run([&] {
        return seatOf(guest.GetLobby().GetLobby(), kOwner) != -1 && seatOf(guest.GetLobby().GetLobby(), kGuest) != -1;
    }));
    // Only the owner ends the setup.
    FinishGameSetupPacket early;
    guest.GetNetwork().SendPacket(early, true);
    ASSERT_TRUE(Run([&] { return host.HasLineStartingWith("Ignoring FinishGameSetup request from Socket:"); }));
    EXPECT_EQ(host.server.GetLobby().state, LobbyState::GameSetup);
    FinishGameSetupPacket finish;
    owner.GetNetwork().SendPacket(finish, true);
    ASSERT_TRUE(Run([&] { return guest.GetLobby().GetLobby().state == LobbyState::AvatarSelection; }));

    for (const Pick& pick : picks)
    {
        ChangeHeroPacket choice;
        choice.heroDefId.SetName(pick.hero);
        pick.client->GetNetwork().SendPacket(choice, true);
        ChangeHeroLockedPacket lock;
        pick.client->GetNetwork().SendPacket(lock, true);
    }
    // The countdown runs out on the host, which starts the match its clients then load.
    ASSERT_TRUE(Run([&] { return HasReached(owner, 50) && HasReached(guest, 50); }, 60s));
    for (const Pick& pick : picks)
    {
        SCOPED_TRACE(pick.hero);
        const int32_t seat = seatOf(pick.client->GetLobby().GetLobby(), pick.accountId);
        ASSERT_NE(seat, -1);
        EXPECT_EQ(host.server.GetLobby().playerSlots.Slot(seat).GetTeamIndex(), pick.teamIndex);
        const Entity* hero = host.server.GetServerWorld().Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_STREQ(hero->Def()->entityDefId.GetName(), pick.hero);
        EXPECT_EQ(pick.client->GetActivePlayer().PlayerIndex(), seat);
    }
    ExpectAgreesWithHost(owner, "the owner");
    ExpectAgreesWithHost(guest, "the guest");
    ExpectNoMismatchReported();
}

TEST_F(LoopbackMatchTest, TheClientsTeardownEndsTheHostItRuns)
{
    ASSERT_TRUE(host.Start(TenSeatLobby({0})));
    clients.push_back(std::make_unique<TestWorldClient>(&host.server));
    TestWorldClient& client = *clients.back();
    client.Setup(JoinParams(AccountOfSeat(0), host.setup.Port));
    ASSERT_TRUE(Run([&] { return client.GetNetwork().HasJoinedGame(); }));

    client.Teardown("test");
    EXPECT_FALSE(host.server.IsSetup());
    EXPECT_FALSE(host.server.GetNetwork().IsListening());
    // A second teardown finds neither set up.
    client.Setup(JoinParams(AccountOfSeat(0), host.setup.Port));
    client.Teardown("test");
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

TEST_F(LoopbackMatchTest, ARejoiningClientGetsTheStateCatchesUpAndAgrees)
{
    const std::vector<int32_t> humanSeats = {0, 6};
    ASSERT_TRUE(host.Start(TenSeatLobby(humanSeats)));
    host.setup.ChecksumParams.rejoin = true;
    for (const int32_t seat : humanSeats)
        AddClient(AccountOfSeat(seat));
    ASSERT_TRUE(
        Run([&] { return clients[0]->GetNetwork().HasJoinedGame() && clients[1]->GetNetwork().HasJoinedGame(); }));
    ASSERT_TRUE(host.server.StartGame());
    ScriptWalkingHeroes();
    ASSERT_TRUE(Run([&] { return clients[1]->IsPlaying() && clients[1]->GetWorld()->GetTick() >= 120; }));

    // The client's set-up is the state it rejoins with: the seat's secret the host gave it is in it.
    WorldClientSetupParams rejoin = clients[1]->GetSetupParams();
    ASSERT_NE(0, rejoin.seatSecret);
    rejoin.EventCaptureFileName = (userFolder.Path() + "/rejoined.ecap").c_str();
    clients[1]->Teardown("test");
    ASSERT_TRUE(Run([&] { return host.HasLineStartingWith("Server peer disconnected"); }));
    // The absent player's hero plays on by itself on every world before the player comes back,
    // and is its own again once it has.
    const auto playsByItself = [&] {
        return host.server.GetServerWorld().Players().GetPlayer(6)->IPlayer()->ai.IsHeroDisconnectedAiEnabled();
    };
    ASSERT_TRUE(Run(playsByItself));
    const int32_t leftAt = host.server.GetServerWorld().GetTick();
    TestWorldClient& rejoined = AddClient(rejoin);
    ASSERT_TRUE(Run([&] { return rejoined.IsPlaying(); }));
    ASSERT_TRUE(Run([&] { return !playsByItself(); }));
    ExpectEveryClientEndsInSync();
    ASSERT_TRUE(rejoined.IsSetup());

    ExpectAgreesWithHost(*clients[0], "the first client");
    ExpectAgreesWithHost(rejoined, "the rejoined client");
    // It started from the host's state, not from the start of the match.
    ASSERT_FALSE(rejoined.ticks.empty());
    EXPECT_GT(rejoined.ticks.front().tick, leftAt);
    EXPECT_TRUE(host.HasLineStartingWith("Game is already started. Sending necessary rejoin packets"));
    ExpectNoMismatchReported();
}

TEST_F(LoopbackMatchTest, ALossyJitteryLinkEndsInSync)
{
    const std::vector<int32_t> humanSeats = {1, 8};
    ASSERT_TRUE(host.Start(TenSeatLobby(humanSeats)));
    LossyUdpRelay relay(host.setup.Port, LossyUdpRelay::Link());
    ASSERT_NE(0, relay.Port());
    for (DebugLatency* latency : {&host.serverLatency})
    {
        latency->isEnabled.SetValue(true);
        latency->minDelay.SetValue(0);
        latency->maxDelay.SetValue(30);
        latency->lostChance.SetValue(0.1f);
    }
    TestWorldClient& far = AddClient(JoinParams(AccountOfSeat(1), relay.Port()));
    far.Latency().isEnabled.SetValue(true);
    far.Latency().minDelay.SetValue(0);
    far.Latency().maxDelay.SetValue(30);
    far.Latency().lostChance.SetValue(0.1f);
    AddClient(AccountOfSeat(8));
    ASSERT_TRUE(
        Run([&] { return clients[0]->GetNetwork().HasJoinedGame() && clients[1]->GetNetwork().HasJoinedGame(); }));
    ASSERT_TRUE(host.server.StartGame());
    ScriptWalkingHeroes();
    ExpectEveryClientEndsInSync();

    ExpectAgreesWithHost(far, "the client behind the relay");
    ExpectAgreesWithHost(*clients[1], "the near client");
    const LossyUdpRelay::Figures figures = relay.GetFigures();
    EXPECT_GT(figures.lost, 0u);
    EXPECT_GT(figures.duplicated, 0u);
    ExpectNoMismatchReported();
}

// A partition longer than both bounds: the host lets the seat go and the hero plays on by
// itself, the client takes its host as lost and says so, and once the link is back the same
// client rejoins with its seat's secret and agrees with the host.
TEST_F(LoopbackMatchTest, ACutLinkLetsTheSeatGoTellsTheClientAndTheClientRejoins)
{
    // Long enough that a client still linked keeps its seat on a loaded machine, whose threads can
    // stall for a few hundred milliseconds; the cut one still goes within the wait below.
    constexpr int32_t kAckTimeout = 1500;
    constexpr int32_t kSilenceTimeout = 2250;
    const std::vector<int32_t> humanSeats = {1, 8};
    host.setup.AckTimeoutMilliseconds = kAckTimeout;
    ASSERT_TRUE(host.Start(TenSeatLobby(humanSeats)));
    LossyUdpRelay::Link clean;
    clean.lossChance = 0.0;
    clean.duplicateChance = 0.0;
    clean.maxDelayMilliseconds = 0;
    LossyUdpRelay relay(host.setup.Port, clean);
    ASSERT_NE(0, relay.Port());
    RecordingGameSlots slots;
    WorldClientSetupParams farParams = JoinParams(AccountOfSeat(1), relay.Port());
    farParams.hostSilenceTimeoutMilliseconds = kSilenceTimeout;
    farParams.ShouldSendGameSignals = true;
    TestWorldClient& far = AddClient(farParams);
    AddClient(AccountOfSeat(8));
    ASSERT_TRUE(
        Run([&] { return clients[0]->GetNetwork().HasJoinedGame() && clients[1]->GetNetwork().HasJoinedGame(); }));
    ASSERT_TRUE(host.server.StartGame());
    ScriptWalkingHeroes();
    ASSERT_TRUE(Run([&] { return HasReached(far, 60); }));

    relay.SetCut(true);
    const auto playsByItself = [&] {
        return host.server.GetServerWorld().Players().GetPlayer(1)->IPlayer()->ai.IsHeroDisconnectedAiEnabled();
    };
    ASSERT_TRUE(Run([&] { return playsByItself() && !far.GetNetwork().IsConnected(); }, 10s))
        << testing::PrintToString(host.Lines());
    EXPECT_TRUE(host.HasLineStartingWith("Server dropping client: no acknowledgement for 1500 ms."));
    EXPECT_TRUE(host.HasLineStartingWith("Client lost its host: nothing received from"));
    const std::vector<GameSignalType> signals = slots.Types();
    EXPECT_NE(std::find(signals.begin(), signals.end(), GameSignalType::Disconnected), signals.end());
    // The hero plays on for the host and the client still connected.
    const int32_t cutAt = host.server.GetServerWorld().GetTick();
    ASSERT_TRUE(Run([&] { return HasReached(*clients[1], cutAt + 50); })) << testing::PrintToString(host.Lines());
    // The stopped client runs no tick past its last complete one.
    const int32_t stoppedAt = far.GetWorld()->GetTick();
    Run([] { return false; }, 200ms);
    EXPECT_EQ(stoppedAt, far.GetWorld()->GetTick());

    relay.SetCut(false);
    WorldClientSetupParams rejoin = far.GetSetupParams();
    ASSERT_NE(0, rejoin.seatSecret);
    rejoin.EventCaptureFileName = (userFolder.Path() + "/far-rejoined.ecap").c_str();
    far.Teardown("test");
    TestWorldClient& rejoined = AddClient(rejoin);
    // The match has run on meanwhile, as far as the frames took it: the rejoined client plays a
    // stretch of its own from the host's state.
    ASSERT_TRUE(Run([&] { return rejoined.IsPlaying() && !playsByItself() && rejoined.ticks.size() >= 50; }));
    ASSERT_TRUE(rejoined.IsSetup());
    ExpectAgreesWithHost(rejoined, "the rejoined client");
    ExpectAgreesWithHost(*clients[1], "the near client");
    ExpectNoMismatchReported();
}

// Run only as the host process of the next test: hosts one human seat and, once its client has
// gone, writes its checksum of every tick it ran to the file the environment names.
TEST_F(LoopbackMatchTest, DISABLED_HostOfAnotherProcess)
{
    const char* checksumsPath = std::getenv(kHostProcessChecksumsVariable);
    ASSERT_NE(checksumsPath, nullptr);
    ASSERT_TRUE(host.Start(TenSeatLobby({0})));
    std::printf("%s%d\n", kHostProcessPortLine, host.setup.Port);
    std::fflush(stdout);
    ASSERT_TRUE(Run([&] { return host.server.GetNetwork().GetClients().size() == 1; }));
    // The seat has its socket once the join is handled: a start before that would let the match run without it.
    ASSERT_TRUE(Run([&] { return host.server.GetLobby().playerSlots.Slot(0)._serverState._hasSocket; }));
    ASSERT_TRUE(host.server.StartGame());
    ASSERT_TRUE(Run([&] { return host.server.GetNetwork().GetClients().empty(); }, 60s));
    std::ofstream file(checksumsPath);
    for (const auto& [tick, checksum] : hostChecksums)
        file << tick << ' ' << checksum.ToString().GetBuffer() << '\n';
}

TEST_F(LoopbackMatchTest, AClientAgreesWithAHostInAnotherProcess)
{
    const std::string checksumsPath = userFolder.Path() + "/host-checksums.txt";
    ChildProcess hostProcess;
    ASSERT_TRUE(hostProcess.Start(
        "/proc/self/exe",
        {"--gtest_filter=LoopbackMatchTest.DISABLED_HostOfAnotherProcess", "--gtest_also_run_disabled_tests"},
        {std::string(kHostProcessChecksumsVariable) + "=" + checksumsPath}, ""));
    ASSERT_TRUE(hostProcess.WaitForOutput("\n", 60s) && hostProcess.WaitForOutput(kHostProcessPortLine, 60s));
    const std::string& output = hostProcess.Output();
    const size_t at = output.find(kHostProcessPortLine) + std::string(kHostProcessPortLine).size();
    const int32_t port = std::atoi(output.c_str() + at);
    ASSERT_GT(port, 0) << output;

    TestWorldClient& client = AddClient(JoinParams(AccountOfSeat(0), port));
    ASSERT_TRUE(Run([&] { return HasReached(client, kMatchTicks); }, 60s)) << hostProcess.Output();
    client.Teardown("test");
    ASSERT_EQ(hostProcess.Wait(60s), 0) << hostProcess.Output();

    std::map<int32_t, std::string> hostTicks;
    std::ifstream file(checksumsPath);
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        int32_t tick = 0;
        fields >> tick;
        std::string rest;
        std::getline(fields, rest);
        hostTicks[tick] = rest.substr(rest.empty() ? 0 : 1);
    }
    ASSERT_GE(static_cast<int32_t>(hostTicks.size()), kMatchTicks);
    // The client ran every tick from the first, each once.
    ASSERT_FALSE(client.ticks.empty());
    EXPECT_EQ(client.ticks.front().tick, 1);
    EXPECT_EQ(client.ticks.back().tick - client.ticks.front().tick + 1, static_cast<int32_t>(client.ticks.size()));
    EXPECT_GE(client.ticks.back().tick, kMatchTicks);
    for (const TestWorldClient::Tick& tick : client.ticks)
        ASSERT_EQ(hostTicks[tick.tick], tick.checksum.ToString().GetBuffer()) << "tick " << tick.tick;
    ExpectNoMismatchReported();
}
