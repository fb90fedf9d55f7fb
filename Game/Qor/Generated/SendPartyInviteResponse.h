// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class SendPartyInviteResponse : public MessageOf<SendPartyInviteResponse, MessageId::SendPartyInviteResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t invitedAccountId = 0;
    bool invitedIsOnline = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("invitedAccountId", invitedAccountId);
        io.Bool("invitedIsOnline", invitedIsOnline);
    }
};
} // namespace Qor
