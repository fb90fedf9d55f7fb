// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class InitializePurchaseRequest : public MessageOf<InitializePurchaseRequest, MessageId::InitializePurchaseRequest>
{
public:
    DynamicString language;
    DynamicString currency;
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;
    int32_t expectedPrice = 0;
    DynamicString steamItemDescription;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("language", language);
        io.String("currency", currency);
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
        io.Int("expectedPrice", expectedPrice);
        io.String("steamItemDescription", steamItemDescription);
    }
};
} // namespace Qor
