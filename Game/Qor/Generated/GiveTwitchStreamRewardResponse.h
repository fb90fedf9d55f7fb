// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class GiveTwitchStreamRewardResponse
    : public MessageOf<GiveTwitchStreamRewardResponse, MessageId::GiveTwitchStreamRewardResponse>
{
public:
    int64_t rewardedAccountId = 0;
    DateTime nextGiveTwitchStreamRewardTime;
    DynamicString rewardGoodName;
    StatusCode statusCode = StatusCode::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("rewardedAccountId", rewardedAccountId);
        io.Time("nextGiveTwitchStreamRewardTime", nextGiveTwitchStreamRewardTime);
        io.String("rewardGoodName", rewardGoodName);
        io.Enum("statusCode", statusCode);
    }
};
} // namespace Qor
