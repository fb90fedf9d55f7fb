// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class GameProvisionCompletedNotify
    : public MessageOf<GameProvisionCompletedNotify, MessageId::GameProvisionCompletedNotify>
{
public:
    GameType gameType = GameType::Invalid;
    int64_t gameId = 0;
    DynamicString publicEndPoint;
    Region region = Region::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("gameType", gameType);
        io.Int64("gameId", gameId);
        io.String("publicEndPoint", publicEndPoint);
        io.Enum("region", region);
    }
};
} // namespace Qor
