// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class FinalizePurchaseRequest : public MessageOf<FinalizePurchaseRequest, MessageId::FinalizePurchaseRequest>
{
public:
    int64_t steamOrderId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("steamOrderId", steamOrderId);
    }
};
} // namespace Qor
