// The fields of a chat message of a match, which a client sends (SendChat) and the host relays to
// every joined client (ReceiveChat): the sender's account, who it is for and the text.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/Network/Packets/SendChatDestination.h"

#include <cstdint>

class ChatPacket : public PacketOf<ChatPacket>
{
public:
    // A longer message logs as "...".
    static constexpr int32_t kLoggedMessageLength = 100;
    // The most bytes a chat entry's line converts to (256 UTF-16 units of three bytes each): no
    // client writes a longer one.
    static constexpr int32_t kMaxMessageLength = 768;

    template <typename Io>
    void Visit(Io& io)
    {
        Int64Field(io, "senderAccountId", senderAccountId);
        EnumNumberField(io, "destination", destination);
        DynamicStringField(io, "message", message);
    }
    // A text no client could have written (longer than a line, not UTF-8, or holding a zero byte)
    // fails the read, so that the peer's bytes are refused once where they enter.
    void Read(Archive& archive) override;
    void Log(const char* prefix) override;

    int64_t senderAccountId = 0;
    SendChatDestination destination = SendChatDestination::Invalid;
    DynamicString message;

protected:
    explicit ChatPacket(WorldPacketId packetId)
        : PacketOf(packetId)
    {
    }
};
