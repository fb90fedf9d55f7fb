// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class TwitchStreamRewardReceivedNotify
    : public MessageOf<TwitchStreamRewardReceivedNotify, MessageId::TwitchStreamRewardReceivedNotify>
{
public:
    int64_t rewarderAccountId = 0;
    DynamicVector<GoodChange> goodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("rewarderAccountId", rewarderAccountId);
        io.List("goodChanges", goodChanges);
    }
};
} // namespace Qor
