// A player who has joined a custom game's lobby but holds no seat yet, with the host's connection
// of that player. Only the details travel; the socket stays on the host.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"

#include <cstdint>

class LobbyFreeSlot : public Archivable
{
public:
    // "playerDetails".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // "{ PlayerName:%s }".
    FixedString<512> ToText() const;

    PlayerSlotHumanDetails playerDetails;
    int32_t socketUid = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
