// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class RequeueMatchSearchRequest : public MessageOf<RequeueMatchSearchRequest, MessageId::RequeueMatchSearchRequest>
{
public:
    int64_t finishedGameId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("finishedGameId", finishedGameId);
    }
};
} // namespace Qor
