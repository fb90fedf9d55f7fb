// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Reply about a purchase being set up through Steam, naming the good along with the service's
// status and Steam's own error details. MessageOf's Read and Write both run Visit, so one field
// list serves both directions.
class InitializePurchaseResponse : public MessageOf<InitializePurchaseResponse, MessageId::InitializePurchaseResponse>
{
public:
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;
    StatusCode statusCode = StatusCode::Invalid;
    int64_t steamOrderId = 0;
    SteamMicroTransactionBehavoir steamMicroTransactionBehavoir = SteamMicroTransactionBehavoir::Invalid;
    int32_t steamWebApiErrorCode = 0;
    DynamicString steamWebApiErrorDesc;

    template <typename Io>
    void Visit(Io& io)
    {
        // The three enums start at Invalid, so a response nobody has filled in does not pass for a
        // real result.
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
        io.Enum("statusCode", statusCode);
        io.Int64("steamOrderId", steamOrderId);
        io.Enum("steamMicroTransactionBehavoir", steamMicroTransactionBehavoir);
        io.Int("steamWebApiErrorCode", steamWebApiErrorCode);
        io.String("steamWebApiErrorDesc", steamWebApiErrorDesc);
    }
};
} // namespace Qor
