// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class ChangePartyLeaderRequest : public MessageOf<ChangePartyLeaderRequest, MessageId::ChangePartyLeaderRequest>
{
public:
    int64_t newLeaderAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("newLeaderAccountId", newLeaderAccountId);
    }
};
} // namespace Qor
