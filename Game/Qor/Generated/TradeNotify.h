// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class TradeNotify : public MessageOf<TradeNotify, MessageId::TradeNotify>
{
public:
    GoodChange goodChange;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("goodChange", goodChange);
    }
};
} // namespace Qor
