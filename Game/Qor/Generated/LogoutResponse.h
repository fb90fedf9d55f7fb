// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class LogoutResponse : public MessageOf<LogoutResponse, MessageId::LogoutResponse>
{
public:
    template <typename Io>
    void Visit(Io&)
    {
    }
};
} // namespace Qor
