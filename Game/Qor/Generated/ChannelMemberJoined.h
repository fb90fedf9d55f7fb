// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class ChannelMemberJoined : public MessageOf<ChannelMemberJoined, MessageId::ChannelMemberJoined>
{
public:
    int64_t channelId = 0;
    int64_t accountId = 0;
    DynamicString playerName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("channelId", channelId);
        io.Int64("accountId", accountId);
        io.String("playerName", playerName);
    }
};
} // namespace Qor
