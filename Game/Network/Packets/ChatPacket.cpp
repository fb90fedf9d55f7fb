#include "Game/Network/Packets/ChatPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChatPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "SenderAccountId", "%lld", static_cast<long long>(senderAccountId));
    LogPacketLine(prefix, "Destination", "%s", LogEnumText(destination));
    LogPacketLine(prefix, "Message", "%s", message.Length() > kLoggedMessageLength ? "..." : message.GetBuffer());
}
