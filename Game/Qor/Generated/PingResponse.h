// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class PingResponse : public MessageOf<PingResponse, MessageId::PingResponse>
{
public:
    int32_t sendTime = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("sendTime", sendTime);
    }
};
} // namespace Qor
