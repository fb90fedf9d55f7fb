// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountLevel.h"
#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Carries two lists of good changes: one for the bounty itself and one for a level increase.
class CompleteBountyResponse : public MessageOf<CompleteBountyResponse, MessageId::CompleteBountyResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    int64_t bountyId = 0;
    DynamicVector<GoodChange> goodChanges;
    // Tells whether accountLevel means anything. That object is visited even when this is false,
    // and its zeros would otherwise look like a real level, so test this flag first.
    bool hasAccountLevel = false;
    AccountLevel accountLevel;
    DynamicVector<GoodChange> levelIncreasedGoodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Int64("bountyId", bountyId);
        io.List("goodChanges", goodChanges);
        io.Bool("hasAccountLevel", hasAccountLevel);
        io.Object("accountLevel", accountLevel);
        io.List("levelIncreasedGoodChanges", levelIncreasedGoodChanges);
    }
};
} // namespace Qor
