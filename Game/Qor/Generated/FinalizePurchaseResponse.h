// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class FinalizePurchaseResponse : public MessageOf<FinalizePurchaseResponse, MessageId::FinalizePurchaseResponse>
{
public:
    int64_t steamOrderId = 0;
    StatusCode statusCode = StatusCode::Invalid;
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("steamOrderId", steamOrderId);
        io.Enum("statusCode", statusCode);
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
    }
};
} // namespace Qor
