// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class LeaveChannelRequest : public MessageOf<LeaveChannelRequest, MessageId::LeaveChannelRequest>
{
public:
    int64_t channelId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("channelId", channelId);
    }
};
} // namespace Qor
