// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class LeaveChannelResponse : public MessageOf<LeaveChannelResponse, MessageId::LeaveChannelResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t channelId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("channelId", channelId);
    }
};
} // namespace Qor
