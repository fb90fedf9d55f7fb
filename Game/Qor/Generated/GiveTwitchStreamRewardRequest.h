// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GiveTwitchStreamRewardRequest
    : public MessageOf<GiveTwitchStreamRewardRequest, MessageId::GiveTwitchStreamRewardRequest>
{
public:
    int64_t rewardedAccountId = 0;
    int32_t viewerCount = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("rewardedAccountId", rewardedAccountId);
        io.Int("viewerCount", viewerCount);
    }
};
} // namespace Qor
