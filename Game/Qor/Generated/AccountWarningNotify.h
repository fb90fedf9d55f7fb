// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountWarning.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AccountWarningNotify : public MessageOf<AccountWarningNotify, MessageId::AccountWarningNotify>
{
public:
    AccountWarning warning;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("warning", warning);
    }
};
} // namespace Qor
