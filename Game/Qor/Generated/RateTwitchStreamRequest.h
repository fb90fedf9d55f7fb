// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class RateTwitchStreamRequest : public MessageOf<RateTwitchStreamRequest, MessageId::RateTwitchStreamRequest>
{
public:
    DynamicString streamerTwitchUserName;
    int64_t streamerAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("streamerTwitchUserName", streamerTwitchUserName);
        io.Int64("streamerAccountId", streamerAccountId);
    }
};
} // namespace Qor
