// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/LastHitChallengeReport.h"

#include <cstdint>

namespace Qor
{
class RegisterCompletedLastHitChallengeRequest
    : public MessageOf<RegisterCompletedLastHitChallengeRequest, MessageId::RegisterCompletedLastHitChallengeRequest>
{
public:
    LastHitChallengeReport report;
    int64_t bountyId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("report", report);
        io.Int64("bountyId", bountyId);
    }
};
} // namespace Qor
