// The host's answer to a join request. The judgement, in order: the game id, the password while
// the lobby is in game setup, the build's compile flags and the definitions' checksum (refused
// with strict joins and always once the game has started), a game that is over, the seat's secret
// in a started game once its account was given one, and finally the lobby's own verdict on the
// seat. Every request gets its reply: an accepted one with the lobby as last sent and the seat's
// secret, a refused one with its result alone. A join into a started game (a rejoin) gets the
// world's state before the players hear of it.
#pragma once

#include "Game/Network/Packets/JoinGameResult.h"
#include "Game/World/Lobby/LobbyJoinResult.h"
#include "Game/World/Lobby/LobbyState.h"

#include <cstdint>

class JoinGameRequestPacket;
class WorldServer;
class WorldServerNetworkClient;
class WorldServerSetupParams;

class WorldServerJoin
{
public:
    // The compile flags every client of this build sends.
    static constexpr int32_t kCompileFlags = 1;

    static void Execute(WorldServer& server, const JoinGameRequestPacket& request, WorldServerNetworkClient& sender);

    // The tests before the lobby's; Success when all pass.
    static JoinGameResult ValidateRequest(const JoinGameRequestPacket& request, const WorldServerSetupParams& setup,
                                          LobbyState lobbyState, int32_t entityDefSystemChecksum, bool isInPostGame,
                                          bool isGameStarted = false);
    // The lobby's verdict as the reply's result; an unknown value is reported.
    static JoinGameResult FromLobbyJoinResult(LobbyJoinResult result);

private:
    static void SendRejoinState(WorldServer& server, WorldServerNetworkClient& sender);
};
