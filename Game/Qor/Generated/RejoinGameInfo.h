// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A game an account can rejoin.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class RejoinGameInfo : public RecordOf<RejoinGameInfo>
{
public:
    int64_t gameId = 0;
    MatchSearchQueueType matchSearchQueueType = MatchSearchQueueType::Invalid;
    DynamicString publicEndPoint;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Enum("matchSearchQueueType", matchSearchQueueType);
        io.String("publicEndPoint", publicEndPoint);
    }
};
} // namespace Qor
