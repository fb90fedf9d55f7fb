// The host's reward state of one player after the rewards of a finished game, to every joined
// client.
#pragma once

#include "Game/Entity/Player/PlayerGameRewardState.h"
#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class ChangePlayerGameRewardStatePacket final : public PacketOf<ChangePlayerGameRewardStatePacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangePlayerGameRewardState;

    // The state belongs to no player entity: it only travels.
    ChangePlayerGameRewardStatePacket()
        : PacketOf(kPacketId)
        , state(nullptr)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("playerIndex", playerIndex);
        io.Object("state", state);
    }

    int32_t playerIndex = -1;
    PlayerGameRewardState state;
};
