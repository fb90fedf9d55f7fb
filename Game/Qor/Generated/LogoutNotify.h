// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class LogoutNotify : public MessageOf<LogoutNotify, MessageId::LogoutNotify>
{
public:
    LogoutReason reason = LogoutReason::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("reason", reason);
    }
};
} // namespace Qor
