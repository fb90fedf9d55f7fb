// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class KickPartyMemberRequest : public MessageOf<KickPartyMemberRequest, MessageId::KickPartyMemberRequest>
{
public:
    int64_t kickedAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("kickedAccountId", kickedAccountId);
    }
};
} // namespace Qor
