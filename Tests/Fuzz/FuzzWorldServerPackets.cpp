/*
 * Drives a WorldServer with raw packet bytes cut from one fuzz input. The server is set up either
 * in its lobby or, through framed join and load packets, in a running game; the rest of the input
 * then enters through the same ReceiveBytes call those packets used. Game id 88 and account ids
 * 700 and 701 tie the lobby's seats to the join requests, so they have to agree wherever they
 * appear. The data root, package and command systems come before the server and outlive it.
 */
#include "Fuzz/FuzzWorldServerPackets.h"

#include "Core/Math/RandomStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerJoin.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Support/MatchPacketSystems.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/TestSeats.h"

#include <array>
#include <vector>

namespace
{
constexpr int32_t kSocketCount = 3;
constexpr int32_t kMaxRecords = 64;
constexpr int64_t kGameId = 88;

// A started game's lobby has accounts 700 and 701 in slots 0 and 1 and AI in the rest. A lobby
// still in setup returns early, with its slots as Setup leaves them.
Lobby MakeLobby(bool isGameStarted)
{
    Lobby lobby;
    const LobbyState state = isGameStarted ? LobbyState::AvatarSelection : LobbyState::GameSetup;
    lobby.initialLobbyState = state;
    lobby.state = state;
    lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
    if (!isGameStarted)
        return lobby;
    for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
    {
        PlayerSlot& slot = lobby.playerSlots.Slot(i);
        if (i < 2)
        {
            PlayerSlotHumanDetails details;
            details.accountId = 700 + i;
            details.playerName.Append(i == 0 ? "Ada" : "Bo");
            slot.OccupyWithHuman(details);
        }
        else
        {
            SeatAi(slot);
        }
    }
    return lobby;
}

// Prepared packets go in as framed bytes on the channel their id maps to, so they pass through the
// same receiving path as the fuzzed records.
void Feed(MatchPacketEnd& packets, WorldServer& server, WorldServerNetworkClient& client, Packet& packet)
{
    const std::vector<uint8_t> bytes = packets.Frame(packet);
    server.GetNetwork().ReceiveBytes(client, GetWorldPacketChannel(packet.id), bytes.data(),
                                     static_cast<int32_t>(bytes.size()));
}

// The two seated sockets join and load, and the game starts.
void StartGame(MatchPacketEnd& packets, WorldServer& server,
               std::array<WorldServerNetworkClient*, kSocketCount>& sockets)
{
    for (int32_t i = 0; i < 2; ++i)
    {
        JoinGameRequestPacket request;
        request.gameId = kGameId;
        request.playerDetails.accountId = 700 + i;
        request.compileFlags = WorldServerJoin::kCompileFlags;
        Feed(packets, server, *sockets[static_cast<size_t>(i)], request);
    }
    server.StartGame();
    for (int32_t i = 0; i < 2; ++i)
    {
        // Sent only after StartGame, once for each human seat; the Update that follows lets the
        // server act on both reports.
        ChangeLoadStatePacket loaded;
        loaded.loadState.worldTick = 0;
        Feed(packets, server, *sockets[static_cast<size_t>(i)], loaded);
    }
    server.Update(1);
}
}

void FuzzWorldServerPackets(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.TakeByte();
    const bool isGameStarted = (flags & 1) != 0;

    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    ScopedCommandSystems commandSystems(ScopedCommandSystems::OverExistingEntitySystems);
    MatchPacketEnd packets;
    // The lobby's countdowns draw their picks from the program's stream.
    RandomStream programStream;
    // The global will point at a local stream, so the old pointer is kept and put back once the
    // server's scope has closed. A return added in between would leave the global dangling.
    RandomStream* previousStream = g_randomStream;
    g_randomStream = &programStream;
    {
        // What the command reader reports of bad records, a command for a seat without a hero,
        // which the world reports as it refuses it, and the countdown's automatic pick, which
        // finds no hero on a package without any.
        FuzzOutputScope output(
            {QUEUED_COMMAND_DATA_ASSERTS, "player != NULL", "hero != NULL", "randomHeroDefId.IsValid()"});
        WorldServer server;
        WorldServerSetupParams setup;
        setup.SetupType = WorldServerSetupType::StartNewGame;
        setup.WorldGameModeId = "Fen_Open";
        setup.GameId = kGameId;
        // A constant seed, so that differences between runs come from the input.
        setup.RandomSeed = 4177;
        setup.WillExecuteAnyCommands = true;
        setup.lobby = MakeLobby(isGameStarted);
        server.Setup(setup);
        std::array<WorldServerNetworkClient*, kSocketCount> sockets{};
        for (WorldServerNetworkClient*& socket : sockets)
            socket = &server.GetNetwork().AddUnconnectedClient("127.0.0.1");
        if (isGameStarted)
            StartGame(packets, server, sockets);
        // The third socket takes the second seat as a crashed player's client would, with the
        // seat's secret, so that the records below meet a seat handed over.
        if (isGameStarted && (flags & 2) != 0)
        {
            // Bit 1 of the flags counts only in a started game. Unlike the first two joins, this
            // one also carries the entity definitions' checksum and the secret the server holds
            // for account 701.
            JoinGameRequestPacket rejoin;
            rejoin.gameId = kGameId;
            rejoin.playerDetails.accountId = 701;
            rejoin.compileFlags = WorldServerJoin::kCompileFlags;
            rejoin.entityDefSystemChecksum = g_entityDefSystem->GetCombinedChecksum();
            rejoin.seatSecret = server.GetSeatSecrets().Find(701);
            Feed(packets, server, *sockets[2], rejoin);
            server.Update(1);
        }

        // A record can be as short as four bytes, and each costs a server step, so the cap bounds
        // the run time of a long input.
        for (int32_t record = 0; record < kMaxRecords && !input.IsEmpty(); ++record)
        {
            // A byte of 7 picks socket 1, since 7 % 3 is 1.
            WorldServerNetworkClient& socket = *sockets[input.TakeByte() % kSocketCount];
            const int32_t channel = input.TakeByte() & 1;
            size_t count = 0;
            const uint8_t* bytes = input.TakeBytes(input.TakeUInt16(), count);
            // Stands in when TakeBytes gives null, so that ReceiveBytes still gets a valid pointer
            // for an empty record.
            static const uint8_t kNoBytes[1] = {};
            server.GetNetwork().ReceiveBytes(socket, channel, bytes != nullptr ? bytes : kNoBytes,
                                             static_cast<int32_t>(count));
            server.Update(1);
        }
        server.Teardown();
    }
    g_randomStream = previousStream;
}
