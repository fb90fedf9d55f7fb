// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class SendPartyInviteRequest : public MessageOf<SendPartyInviteRequest, MessageId::SendPartyInviteRequest>
{
public:
    int64_t invitedAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("invitedAccountId", invitedAccountId);
    }
};
} // namespace Qor
