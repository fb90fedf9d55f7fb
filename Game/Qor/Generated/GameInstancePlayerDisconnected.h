// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameInstancePlayerDisconnected
    : public MessageOf<GameInstancePlayerDisconnected, MessageId::GameInstancePlayerDisconnected>
{
public:
    int64_t accountId = 0;
    int32_t lobbyMode = -1;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
        io.RangedInt("lobbyMode", lobbyMode, -1, 2);
    }
};
} // namespace Qor
