// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A chat channel and its members.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class ChannelInfo : public RecordOf<ChannelInfo>
{
public:
    DynamicString channelName;
    int64_t channelId = 0;
    DynamicVector<int64_t> accountIds;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("channelName", channelName);
        io.Int64("channelId", channelId);
        io.List("accountIds", accountIds);
    }
};
} // namespace Qor
