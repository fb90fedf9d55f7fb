// A client's request to join the match, sent once it is connected: the game it means, the
// password, who its player is and what build and definitions it runs, and the secret of its seat
// when the host gave it one before (a rejoin), else 0.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"

#include <cstdint>

class JoinGameRequestPacket final : public PacketOf<JoinGameRequestPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::JoinGameRequest;

    JoinGameRequestPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        Int64Field(io, "gameId", gameId);
        io.String("password", password.GetBuffer(), password.kCapacity);
        io.Object("playerDetails", playerDetails);
        io.Int("compileFlags", compileFlags);
        io.Int("entityDefSystemChecksum", entityDefSystemChecksum);
        Int64Field(io, "seatSecret", seatSecret);
    }
    // Whether there is a password and a seat secret, never either itself.
    void Log(const char* prefix) override;

    int64_t gameId = 0;
    FixedString<256> password;
    PlayerSlotHumanDetails playerDetails;
    int32_t compileFlags = 0;
    int32_t entityDefSystemChecksum = 0;
    int64_t seatSecret = 0;
};
