// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AppealAccountWarningRequest
    : public MessageOf<AppealAccountWarningRequest, MessageId::AppealAccountWarningRequest>
{
public:
    DynamicString email;
    DynamicString argument;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("email", email);
        io.String("argument", argument);
    }
};
} // namespace Qor
