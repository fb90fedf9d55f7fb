// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/BountyPointChange.h"

#include <cstdint>

namespace Qor
{
class GameInstancePlayerBountyPointsChanged
    : public MessageOf<GameInstancePlayerBountyPointsChanged, MessageId::GameInstancePlayerBountyPointsChanged>
{
public:
    int64_t accountId = 0;
    DynamicVector<BountyPointChange> changes;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
        io.List("changes", changes);
    }
};
} // namespace Qor
