// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/Qor/Generated/RejoinGameInfo.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class GetRejoinGameInfoResponse : public MessageOf<GetRejoinGameInfoResponse, MessageId::GetRejoinGameInfoResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    DynamicVector<RejoinGameInfo> rejoinGameInfos;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.List("rejoinGameInfos", rejoinGameInfos);
    }
};
} // namespace Qor
