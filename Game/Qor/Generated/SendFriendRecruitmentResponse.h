// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class SendFriendRecruitmentResponse
    : public MessageOf<SendFriendRecruitmentResponse, MessageId::SendFriendRecruitmentResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t recruitedAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("recruitedAccountId", recruitedAccountId);
    }
};
} // namespace Qor
