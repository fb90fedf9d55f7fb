// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MatchSearchingState.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class MatchSearchRequeuedNotify : public MessageOf<MatchSearchRequeuedNotify, MessageId::MatchSearchRequeuedNotify>
{
public:
    int64_t abortedGameId = 0;
    MatchSearchingState matchSearchingState;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("abortedGameId", abortedGameId);
        io.Object("matchSearchingState", matchSearchingState);
    }
};
} // namespace Qor
