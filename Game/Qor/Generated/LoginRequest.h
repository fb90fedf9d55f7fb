// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class LoginRequest : public MessageOf<LoginRequest, MessageId::LoginRequest>
{
public:
    DynamicString steamEncryptedAppTicket;
    int64_t steamUserId = 0;
    DynamicString playerName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("steamEncryptedAppTicket", steamEncryptedAppTicket);
        io.Int64("steamUserId", steamUserId);
        io.String("playerName", playerName);
    }
};
} // namespace Qor
