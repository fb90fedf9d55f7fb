// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Answers a reported last hit challenge with the hero, whether the score is a new best, and the
// bounty progress it brought; Visit gives the field order for reading and writing alike.
class RegisterCompletedLastHitChallengeResponse
    : public MessageOf<RegisterCompletedLastHitChallengeResponse, MessageId::RegisterCompletedLastHitChallengeResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    DynamicString heroName;
    bool isNewHighScore = false;
    int64_t bountyId = 0;
    // A change in points rather than a total; 0 until filled in.
    int32_t bountyPointDelta = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.String("heroName", heroName);
        io.Bool("isNewHighScore", isNewHighScore);
        io.Int64("bountyId", bountyId);
        io.Int("bountyPointDelta", bountyPointDelta);
    }
};
} // namespace Qor
