// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A party: its leader and its members.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class PartyInfo : public RecordOf<PartyInfo>
{
public:
    int64_t leaderAccountId = 0;
    DynamicVector<int64_t> accountIds;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("leaderAccountId", leaderAccountId);
        io.List("accountIds", accountIds);
    }
};
} // namespace Qor
