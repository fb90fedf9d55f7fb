// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Carries the answer to a match search request: a status, and for a disabled search an account id,
// a duration and a reason. One Visit serves whichever Io it is given, so its call order alone
// fixes the field order.
class StartMatchSearchResponse : public MessageOf<StartMatchSearchResponse, MessageId::StartMatchSearchResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t disabledAccountId = 0;
    float disabledDuration = 0.0f;
    MatchSearchDisabledReason disabledReason = MatchSearchDisabledReason::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("disabledAccountId", disabledAccountId);
        io.Float("disabledDuration", disabledDuration);
        io.Enum("disabledReason", disabledReason);
    }
};
} // namespace Qor
