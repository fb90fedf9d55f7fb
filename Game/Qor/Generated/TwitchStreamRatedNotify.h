// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class TwitchStreamRatedNotify : public MessageOf<TwitchStreamRatedNotify, MessageId::TwitchStreamRatedNotify>
{
public:
    int64_t raterAccountId = 0;
    DynamicString raterPlayerName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("raterAccountId", raterAccountId);
        io.String("raterPlayerName", raterPlayerName);
    }
};
} // namespace Qor
