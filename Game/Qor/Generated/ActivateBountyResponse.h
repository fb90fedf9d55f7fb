// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/Bounty.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class ActivateBountyResponse : public MessageOf<ActivateBountyResponse, MessageId::ActivateBountyResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t bountyId = 0;
    Bounty bounty;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("bountyId", bountyId);
        io.Object("bounty", bounty);
    }
};
} // namespace Qor
