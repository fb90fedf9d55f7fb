// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class SocketDisconnected : public MessageOf<SocketDisconnected, MessageId::SocketDisconnected>
{
public:
    int64_t sessionId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("sessionId", sessionId);
    }
};
} // namespace Qor
