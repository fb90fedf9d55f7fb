// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class FriendRecruitmentCompleted : public MessageOf<FriendRecruitmentCompleted, MessageId::FriendRecruitmentCompleted>
{
public:
    int64_t recruitedAccountId = 0;
    int32_t karmaLevel = 0;
    DynamicVector<GoodChange> goodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("recruitedAccountId", recruitedAccountId);
        io.Int("karmaLevel", karmaLevel);
        io.List("goodChanges", goodChanges);
    }
};
} // namespace Qor
