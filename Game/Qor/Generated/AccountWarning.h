// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The warning an account is under.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class AccountWarning : public RecordOf<AccountWarning>
{
public:
    int32_t level = 0;
    int32_t gamesRemaining = 0;
    WarningReason warningReason = WarningReason::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("level", level);
        io.Int("gamesRemaining", gamesRemaining);
        io.Enum("warningReason", warningReason);
    }
};
} // namespace Qor
