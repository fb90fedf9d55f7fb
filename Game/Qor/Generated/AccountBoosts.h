// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The experience boosts of an account.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class AccountBoosts : public RecordOf<AccountBoosts>
{
public:
    int32_t experienceGames = 0;
    DateTime experienceExpireTime;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("experienceGames", experienceGames);
        io.Time("experienceExpireTime", experienceExpireTime);
    }
};
} // namespace Qor
