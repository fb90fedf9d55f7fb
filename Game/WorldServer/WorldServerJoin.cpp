/*
 * Answers a request to join the match in stages, each run only while the result is still Success:
 * the tests on plain values, then the seat's secret, then the lobby's own join. Execute drives
 * this and sends the reply, then marks the client as joined, sends the running world if there is
 * one and announces the player. The order matters because the client's hasJoined flag decides
 * whether packets to all reach it and whether the network's join time-out still counts against it.
 * ValidateRequest and FromLobbyJoinResult work only on their arguments, so they need no running
 * host.
 */
#include "Game/WorldServer/WorldServerJoin.h"

#include "Core/Network/IpAddress.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Core/Game.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Game/WorldServer/WorldServerSetupParams.h"

#include <cstring>

namespace
{
long long AccountText(int64_t accountId)
{
    // The width behind int64_t differs by platform (long or long long), while the %lld of the log
    // line takes exactly a long long.
    return static_cast<long long>(accountId);
}

// "{ Address:a.b.c.d:port }", which a client quotes in its reports; nothing of the host's machine
// beyond where it is reached.
FixedString<256> ServerDescription(int32_t port)
{
    const IpAddress address = IpAddress::GetLocalHostAddress();
    const FixedString<32> ip("%d.%d.%d.%d", address.Octet(0), address.Octet(1), address.Octet(2), address.Octet(3));
    return FixedString<256>("{ Address:%s:%d }", ip.GetBuffer(), port);
}

int32_t EntityDefSystemChecksum()
{
    // Without an entity definition system the host's checksum counts as 0, so only a request that
    // also carries 0 matches it.
    return g_entityDefSystem != nullptr ? g_entityDefSystem->GetCombinedChecksum() : 0;
}
}

void WorldServerJoin::Execute(WorldServer& server, const JoinGameRequestPacket& request,
                              WorldServerNetworkClient& sender)
{
    if (!ASSERT(server.IsSetup()))
        return;
    const WorldServerSetupParams& setup = server.GetSetupParams();
    Lobby& lobby = server.GetLobby();
    WorldServerNetwork& network = server.GetNetwork();
    const int64_t accountId = request.playerDetails.accountId;
    // Nothing has changed at this point. The later stages look at this result first, so the
    // earliest failure is the one the client is told.
    JoinGameResult result = ValidateRequest(request, setup, lobby.state, EntityDefSystemChecksum(),
                                            server.IsInPostGame(), server.IsGameStarted());
    // A seat its player took is taken again only by who presents its secret: naming the account
    // is not enough to take the player's place and the world's state.
    const int64_t seatSecret = server.GetSeatSecrets().Find(accountId);
    // A secret of 0 means that none is held for the account, and the test is then passed over. For
    // example, in a started game a new connection for an account holding secret 42 must send 42,
    // while an account without one goes straight on to the lobby. A client that has already joined
    // is not asked either; its repeated request is left to the lobby to judge.
    if (result == JoinGameResult::Success && server.IsGameStarted() && !sender.hasJoined && seatSecret != 0 &&
        request.seatSecret != seatSecret)
        result = JoinGameResult::FailedSeatSecretDiffers;
    // The lobby comes last because its Join may give the sender a seat, which a request refused by
    // an earlier stage must not get.
    if (result == JoinGameResult::Success)
        result = FromLobbyJoinResult(lobby.Join(server, request.playerDetails, sender.SocketUid()));

    OUTPUT_PRINT("Server sending JoinGameResponse { SocketUid:%d , AccountId:%lld , PlayerName:%s , Result:%s }",
                 sender.SocketUid(), AccountText(request.playerDetails.accountId),
                 request.playerDetails.playerName.GetBuffer(), ToString(result));
    {
        // A refused request learns the result and nothing of the match or its players.
        JoinGameReplyPacket reply;
        reply.result = result;
        if (result == JoinGameResult::Success)
        {
            reply.socketUid = sender.SocketUid();
            reply.serverDescription = ServerDescription(setup.Port).GetBuffer();
            // The copy last sent, not the live lobby that Join has just worked on: the next delta
            // is generated against this copy and goes to every joined client. If the copy has
            // change number 7 and the live lobby 8, the newcomer starts from 7 and the delta
            // brings it to 8 with the others.
            reply.lobby = network.GetLastSentLobby();
            reply.gameRewardInfo = setup.GameRewardInfo;
            reply.seatSecret = server.GetSeatSecrets().Issue(accountId);
        }
        // QueuePacket does not look at hasJoined, so a refused sender gets its reply too. The
        // block closes this scope before the rejoin state and the event open their own.
        const WorldServerNetwork::QueueingScope queueing(network);
        network.QueuePacket(reply, sender);
    }
    // A refused client stays connected with hasJoined as it was, so it may ask again until the
    // join time-out drops it.
    if (result != JoinGameResult::Success)
        return;
    server.GetEventCapture().RecordClientJoined(static_cast<uint32_t>(sender.SocketUid()),
                                                request.playerDetails.accountId);
    // Must be set before the event below is queued, since QueuePacketToAll skips clients that have
    // not joined. The newcomer therefore receives its own event as well.
    sender.hasJoined = true;

    if (server.IsGameStarted())
    {
        sender.joinTick = server.GetServerWorld().GetTick();
        SendRejoinState(server, sender);
    }

    PlayerEventPacket event;
    // Judged by the lobby's state after the join: game setup and avatar selection count as a first
    // join, any later state as a return.
    event.eventType = lobby.state == LobbyState::GameSetup || lobby.state == LobbyState::AvatarSelection
                          ? PlayerEventType::Joined
                          : PlayerEventType::Rejoined;
    event.playerName.Append(request.playerDetails.playerName.GetBuffer());
    event.lobbyState = lobby.state;
    const WorldServerNetwork::QueueingScope queueing(network);
    network.QueuePacketToAll(event);
}

// Brings a client that enters a running game up to the host's world. Execute calls it after the
// accepting reply is queued and before the event for all, so the packets are queued in the order
// reply, world, event.
void WorldServerJoin::SendRejoinState(WorldServer& server, WorldServerNetworkClient& sender)
{
    World& world = server.GetServerWorld();
    const WorldServerSetupParams& setup = server.GetSetupParams();
    WorldServerNetwork& network = server.GetNetwork();
    OUTPUT_PRINT("Game is already started. Sending necessary rejoin packets to SocketUid:%d , Tick:%d",
                 sender.SocketUid(), world.GetTick());
    {
        SetupWorldWithServerStatePacket packet;
        packet.worldGameModeId = world.GetLoadedWorldGameModeId();
        // The packet points at the live world instead of holding a copy. QueuePacket turns it into
        // bytes before it returns, so the client gets the world as it stands at this tick.
        packet.SetWritableWorld(&world);
        packet.shouldSkipLoading = true;
        packet.isServerPaused = server.IsPaused();
        const WorldServerNetwork::QueueingScope queueing(network);
        network.QueuePacket(packet, sender);
    }
    const WorldServerSetupChecksumParams& checksum = setup.ChecksumParams;
    if (checksum.rejoin)
        server.ForceValidateChecksum(checksum.quick, checksum.save);
    if (setup.SaveWhenClientRejoins)
    {
        // At tick 1200 the extension is ".rejoin.1200.save", which ties the file to the moment of
        // the rejoin.
        const FixedString<64> extension(".rejoin.%d.save", world.GetTick());
        const FilePath path = Game::MakeUniqueFilePath("Diagnostics", setup.GameId, extension.GetBuffer());
        world.SaveGame(path.GetBuffer());
    }
    // A socket without a seat has no player for the AFK tracker to hear of.
    const int32_t rejoiningPlayerIndex = server.GetLobby().playerSlots.FindSlotIndexBySocketUid(sender.SocketUid());
    if (!ASSERT(rejoiningPlayerIndex != -1))
        return;
    server.GetAfk().OnPlayerRejoined(rejoiningPlayerIndex);
}

// The first failing test decides, so a request with both a wrong game id and a wrong password
// reports only the game id.
JoinGameResult WorldServerJoin::ValidateRequest(const JoinGameRequestPacket& request,
                                                const WorldServerSetupParams& setup, LobbyState lobbyState,
                                                int32_t entityDefSystemChecksum, bool isInPostGame, bool isGameStarted)
{
    if (request.gameId != setup.GameId)
        return JoinGameResult::FailedGameIdDiffers;
    // Once hero selection has begun the seats are given, and a seated account needs no password.
    if (lobbyState == LobbyState::GameSetup && strcmp(request.password.GetBuffer(), setup.Password.GetBuffer()) != 0)
        return JoinGameResult::FailedPasswordDiffers;
    // A differently built peer in a running match would only stray from it: refused whatever the
    // strictness, which is for the lobby.
    if (request.compileFlags != kCompileFlags)
    {
        // With strict joins off, a difference in the lobby is logged and the tests go on. The same
        // request is refused here once isGameStarted is true.
        if (setup.StrictJoinGame || isGameStarted)
            return JoinGameResult::FailedCompileFlagsDiffers;
        OUTPUT_PRINT("*** Allowing JoinGame even though FailedCompileFlagsDiffers. (strictJoinGame=false)");
    }
    if (request.entityDefSystemChecksum != entityDefSystemChecksum)
    {
        if (setup.StrictJoinGame || isGameStarted)
            return JoinGameResult::FailedEntityDefChecksumDiffers;
        OUTPUT_PRINT("*** Allowing JoinGame event though FailedEntityDefChecksumDiffers. (strictJoinGame=false)");
    }
    // Tested last, so a request with mismatched flags that is refused above hears of the flags and
    // not that the game is over.
    if (isInPostGame)
        return JoinGameResult::FailedGameIsOver;
    return JoinGameResult::Success;
}

JoinGameResult WorldServerJoin::FromLobbyJoinResult(LobbyJoinResult result)
{
    // The switch has no default, which lets a compiler warn when a new lobby result is not mapped.
    // A value outside the enumerators falls through to the assert and is answered as an internal
    // error.
    switch (result)
    {
    case LobbyJoinResult::SocketAlreadyJoined:
        return JoinGameResult::FailedSocketAlreadyJoined;
    case LobbyJoinResult::AccountIdAlreadyJoined:
        return JoinGameResult::FailedAccountIdAlreadyJoined;
    case LobbyJoinResult::NoAvailableSlots:
        return JoinGameResult::FailedNoAvailableSlots;
    case LobbyJoinResult::AccountIdNotFound:
        return JoinGameResult::FailedAccountIdNotFound;
    case LobbyJoinResult::SlotIsNotOccupiedWithHuman:
        return JoinGameResult::FailedSlotIsNotOccupiedWithHuman;
    case LobbyJoinResult::SlotAlreadyOccupied:
        return JoinGameResult::FailedSlotAlreadyOccupied;
    case LobbyJoinResult::Success:
        return JoinGameResult::Success;
    case LobbyJoinResult::Invalid:
        return JoinGameResult::FailedInternalServerError;
    }
    ASSERT(false);
    return JoinGameResult::FailedInternalServerError;
}
