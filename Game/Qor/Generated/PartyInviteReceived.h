// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class PartyInviteReceived : public MessageOf<PartyInviteReceived, MessageId::PartyInviteReceived>
{
public:
    int64_t inviterAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("inviterAccountId", inviterAccountId);
    }
};
} // namespace Qor
