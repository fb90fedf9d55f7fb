// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class MatchSearchStoppedNotify : public MessageOf<MatchSearchStoppedNotify, MessageId::MatchSearchStoppedNotify>
{
public:
    MatchSearchStopReason reason = MatchSearchStopReason::Invalid;
    int64_t reasonAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("reason", reason);
        io.Int64("reasonAccountId", reasonAccountId);
    }
};
} // namespace Qor
