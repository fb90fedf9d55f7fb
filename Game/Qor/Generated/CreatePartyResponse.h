// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/Qor/Generated/PartyInfo.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class CreatePartyResponse : public MessageOf<CreatePartyResponse, MessageId::CreatePartyResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    PartyInfo partyInfo;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Object("partyInfo", partyInfo);
    }
};
} // namespace Qor
