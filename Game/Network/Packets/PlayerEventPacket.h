// The host's news of a player: joined or rejoined (to all), disconnected (to all), or warned for
// being away (to that player only, without a lobby state).
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/Network/Packets/PlayerEventType.h"
#include "Game/World/Lobby/LobbyState.h"

class PlayerEventPacket final : public PacketOf<PlayerEventPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::PlayerEvent;

    PlayerEventPacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        EnumNumberField(io, "eventType", eventType);
        DynamicStringField(io, "playerName", playerName);
        EnumNumberField(io, "lobbyState", lobbyState);
    }
    void Log(const char* prefix) override;

    PlayerEventType eventType = PlayerEventType::Invalid;
    DynamicString playerName;
    LobbyState lobbyState = LobbyState::Invalid;
};
