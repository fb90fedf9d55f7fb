/*
 * Brings a WorldClient to one of three stages of joining a game, feeds it arbitrary packets and
 * checks that nothing is left behind. The set-up builds its own packets and hands them straight to
 * HandlePacket, while the fuzzed bytes enter through the client's network object. The data root,
 * the scoped systems and the latency object are declared before the client and so outlive it. The
 * pool counts are read only after the client's destructor has run.
 */
#include "Fuzz/FuzzWorldClientPackets.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedPacketSystems.h"

namespace
{
// Bounds the wait for loading, so a load that never ends shows up as a failed preparation and not
// as a hang.
constexpr int32_t kWorldClientPacketsFrameBudget = 40;

// The order is part of the input format: the first byte modulo 3 is cast to this type, so 7 gives
// 1, Loading. A new stage needs a larger modulus too.
enum class WorldClientPacketsState
{
    Joined,
    Loading,
    Started,
};

} // namespace

Lobby FuzzWorldClientPacketsLobby()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    PlayerSlotHumanDetails local;
    local.accountId = kFuzzWorldClientAccountId;
    seats.Slot(0).OccupyWithHuman(local);
    Lobby lobby;
    lobby.SetupForOfflineGame(LobbyParams(), seats, false);
    return lobby;
}

namespace
{
// The client as the host leaves it after a join, a new game's start and, for Started, the start.
bool WorldClientPacketsPrepare(WorldClient& client, WorldClientPacketsState state)
{
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::Tool;
    params.ShouldSendGameSignals = false;
    params.player.accountId = kFuzzWorldClientAccountId;
    client.Setup(params);
    JoinGameReplyPacket reply;
    reply.result = JoinGameResult::Success;
    reply.lobby = FuzzWorldClientPacketsLobby();
    client.HandlePacket(reply);
    if (state == WorldClientPacketsState::Joined)
        return true;
    SetupWorldWithNewGamePacket newGame;
    newGame.worldGameModeId = "Fen_Open";
    newGame.playerSlots = reply.lobby.playerSlots;
    // A fixed seed keeps the game the same between runs, so an input that failed can be replayed.
    newGame.randomSeed = 11;
    client.HandlePacket(newGame);
    // One step lets the client act on the new game. The Loading stage counts as reached only if a
    // load is still running after it.
    client.Update(0);
    if (state == WorldClientPacketsState::Loading)
        return client.GetLoading().IsLoadingUnderWay();
    for (int32_t frame = 0; frame < kWorldClientPacketsFrameBudget && client.GetLoading().IsLoadingUnderWay(); ++frame)
        client.Update(0);
    StartGamePacket start;
    client.HandlePacket(start);
    return client.IsGameStarted();
}
} // namespace

void FuzzWorldClientPackets(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const WorldClientPacketsState state = static_cast<WorldClientPacketsState>(input.TakeByte() % 3);
    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    ScopedCommandSystems commands(ScopedCommandSystems::OverExistingEntitySystems);
    ScopedPacketSystems packets;
    DebugLatency latency("Debug-ClientLatency");
    {
        // Declared ahead of the client in the same block, so it is still in force while the client
        // is destroyed.
        FuzzOutputScope output({QUEUED_COMMAND_DATA_ASSERTS, "player != NULL", "hero != NULL"});
        WorldClient client(latency);
        if (!FUZZ_CHECK(WorldClientPacketsPrepare(client, state)))
            return;
        // Each pass takes at least the channel byte, so the loop ends. The bytes 01 03 00 AA BB CC
        // are one three-byte packet on channel 1.
        while (!input.IsEmpty())
        {
            const int32_t channel = input.TakeByte() & 1;
            size_t taken = 0;
            const uint8_t* bytes = input.TakeBytes(input.TakeUInt16(), taken);
            // A private copy, so that any read past its end is caught by the address sanitizer.
            const std::vector<uint8_t> packet(bytes, bytes + taken);
            client.GetNetwork().ReceivePacketBytes(channel, packet.data(), static_cast<int32_t>(packet.size()));
            client.Update(1);
        }
        client.Teardown("fuzz");
        FUZZ_CHECK(client.GetQueuedCommands().Count() == 0);
    }
    // Both scoped systems are still alive here but the client is gone, so an object still counted
    // was never given back.
    FUZZ_CHECK(packets.GetPool().ObjectCount() == 0);
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
}
