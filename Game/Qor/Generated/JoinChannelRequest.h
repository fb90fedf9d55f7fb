// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class JoinChannelRequest : public MessageOf<JoinChannelRequest, MessageId::JoinChannelRequest>
{
public:
    DynamicString channelName;
    DynamicString password;
    bool isAutoJoinChannel = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("channelName", channelName);
        io.String("password", password);
        io.Bool("isAutoJoinChannel", isAutoJoinChannel);
    }
};
} // namespace Qor
