// The host's relay of a chat message to every joined client.
#pragma once

#include "Game/Network/Packets/ChatPacket.h"

class ReceiveChatPacket final : public ChatPacket
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ReceiveChat;

    ReceiveChatPacket()
        : ChatPacket(kPacketId)
    {
    }
    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;
};
