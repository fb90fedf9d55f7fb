// A client's chat message from the match's chat box, for the host to relay.
#pragma once

#include "Game/Network/Packets/ChatPacket.h"

class SendChatPacket final : public ChatPacket
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::SendChat;

    SendChatPacket()
        : ChatPacket(kPacketId)
    {
    }
    // A line for no one fails the read: no client writes one, and the host would relay it to all.
    void Read(Archive& archive) override;
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;
};
