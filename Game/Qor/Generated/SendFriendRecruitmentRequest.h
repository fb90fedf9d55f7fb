// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class SendFriendRecruitmentRequest
    : public MessageOf<SendFriendRecruitmentRequest, MessageId::SendFriendRecruitmentRequest>
{
public:
    int64_t recruitedAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("recruitedAccountId", recruitedAccountId);
    }
};
} // namespace Qor
