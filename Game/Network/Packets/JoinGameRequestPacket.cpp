#include "Game/Network/Packets/JoinGameRequestPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void JoinGameRequestPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "GameId", "%lld", static_cast<long long>(gameId));
    LogPacketLine(prefix, "HasPassword", "%s", LogBoolText(!password.IsEmpty()));
    LogPacketLine(prefix, "PlayerDetails", "%s", playerDetails.ToText().GetBuffer());
    LogPacketLine(prefix, "CompileFlags", "%d", compileFlags);
    LogPacketLine(prefix, "EDSChecksum", "%d", entityDefSystemChecksum);
}
