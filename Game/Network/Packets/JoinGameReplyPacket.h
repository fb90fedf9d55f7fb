// The host's answer to a join request, to that client only: the result, the client's socket id,
// the server's description, the lobby as last sent, the game's reward rules and the secret of the
// client's seat, which it presents when it rejoins. A refused request learns only the result:
// every other field keeps its default.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/Packets/JoinGameResult.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Game/World/Lobby/Lobby.h"

#include <cstdint>

class JoinGameReplyPacket final : public PacketOf<JoinGameReplyPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::JoinGameReply;

    JoinGameReplyPacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        EnumNumberField(io, "result", result);
        io.Int("socketUid", socketUid);
        io.String("serverDescription", serverDescription.GetBuffer(), serverDescription.kCapacity);
        io.Object("lobby", lobby);
        io.Object("gameRewardInfo", gameRewardInfo);
        Int64Field(io, "seatSecret", seatSecret);
    }
    void Log(const char* prefix) override;

    JoinGameResult result = JoinGameResult::Invalid;
    int32_t socketUid = -1;
    FixedString<256> serverDescription;
    Lobby lobby;
    Qor::GameRewardInfo gameRewardInfo;
    int64_t seatSecret = 0;
};
