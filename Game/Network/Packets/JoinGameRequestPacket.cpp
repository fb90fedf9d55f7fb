/*
 * Logs a join request and leaves the whole decision to WorldServerJoin, which gets the packet
 * itself along with the sender.
 */
#include "Game/Network/Packets/JoinGameRequestPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServerJoin.h"

void JoinGameRequestPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "GameId", "%lld", static_cast<long long>(gameId));
    // Only whether a password was given is logged, not its text.
    LogPacketLine(prefix, "HasPassword", "%s", LogBoolText(!password.IsEmpty()));
    LogPacketLine(prefix, "PlayerDetails", "%s", playerDetails.ToText().GetBuffer());
    LogPacketLine(prefix, "CompileFlags", "%d", compileFlags);
    LogPacketLine(prefix, "EDSChecksum", "%d", entityDefSystemChecksum);
    // Logged as present or not, like the password; 0 counts as no secret.
    LogPacketLine(prefix, "HasSeatSecret", "%s", LogBoolText(seatSecret != 0));
}

void JoinGameRequestPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    WorldServerJoin::Execute(server, *this, sender);
}
