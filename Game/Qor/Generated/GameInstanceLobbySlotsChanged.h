// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/LobbySlots.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameInstanceLobbySlotsChanged
    : public MessageOf<GameInstanceLobbySlotsChanged, MessageId::GameInstanceLobbySlotsChanged>
{
public:
    LobbySlots lobbySlots;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("lobbySlots", lobbySlots);
    }
};
} // namespace Qor
