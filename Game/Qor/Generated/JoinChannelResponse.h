// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/ChannelInfo.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class JoinChannelResponse : public MessageOf<JoinChannelResponse, MessageId::JoinChannelResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    ChannelInfo channelInfo;
    bool isAutoJoinChannel = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Object("channelInfo", channelInfo);
        io.Bool("isAutoJoinChannel", isAutoJoinChannel);
    }
};
} // namespace Qor
