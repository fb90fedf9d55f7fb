// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class RegisterTwitterUserNameRequest
    : public MessageOf<RegisterTwitterUserNameRequest, MessageId::RegisterTwitterUserNameRequest>
{
public:
    DynamicString twitterUserName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("twitterUserName", twitterUserName);
    }
};
} // namespace Qor
