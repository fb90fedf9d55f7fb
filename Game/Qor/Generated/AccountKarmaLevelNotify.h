// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AccountKarmaLevelNotify : public MessageOf<AccountKarmaLevelNotify, MessageId::AccountKarmaLevelNotify>
{
public:
    int32_t newKarmaLevel = 0;
    DynamicVector<GoodChange> accountGoodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("newKarmaLevel", newKarmaLevel);
        io.List("accountGoodChanges", accountGoodChanges);
    }
};
} // namespace Qor
