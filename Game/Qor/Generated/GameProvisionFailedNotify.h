// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class GameProvisionFailedNotify : public MessageOf<GameProvisionFailedNotify, MessageId::GameProvisionFailedNotify>
{
public:
    GameType gameType = GameType::Invalid;
    int64_t gameId = 0;
    GameProvisionFailedReason reason = GameProvisionFailedReason::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("gameType", gameType);
        io.Int64("gameId", gameId);
        io.Enum("reason", reason);
    }
};
} // namespace Qor
