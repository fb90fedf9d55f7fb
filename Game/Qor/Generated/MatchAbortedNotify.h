// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class MatchAbortedNotify : public MessageOf<MatchAbortedNotify, MessageId::MatchAbortedNotify>
{
public:
    int64_t gameId = 0;
    int64_t aborterAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Int64("aborterAccountId", aborterAccountId);
    }
};
} // namespace Qor
