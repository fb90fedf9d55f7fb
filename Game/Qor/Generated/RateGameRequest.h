// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class RateGameRequest : public MessageOf<RateGameRequest, MessageId::RateGameRequest>
{
public:
    int64_t gameId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
    }
};
} // namespace Qor
