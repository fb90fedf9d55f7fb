// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameInstancePlayerFailedToJoin
    : public MessageOf<GameInstancePlayerFailedToJoin, MessageId::GameInstancePlayerFailedToJoin>
{
public:
    int64_t accountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
    }
};
} // namespace Qor
