// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class RegisterTwitchUserNameRequest
    : public MessageOf<RegisterTwitchUserNameRequest, MessageId::RegisterTwitchUserNameRequest>
{
public:
    DynamicString twitchUserName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("twitchUserName", twitchUserName);
    }
};
} // namespace Qor
