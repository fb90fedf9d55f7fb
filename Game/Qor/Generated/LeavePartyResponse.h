// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class LeavePartyResponse : public MessageOf<LeavePartyResponse, MessageId::LeavePartyResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
    }
};
} // namespace Qor
