// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameInstanceConnected : public MessageOf<GameInstanceConnected, MessageId::GameInstanceConnected>
{
public:
    int32_t processId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("processId", processId);
    }
};
} // namespace Qor
