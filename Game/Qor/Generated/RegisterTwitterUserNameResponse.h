// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class RegisterTwitterUserNameResponse
    : public MessageOf<RegisterTwitterUserNameResponse, MessageId::RegisterTwitterUserNameResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    DynamicVector<GoodChange> goodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.List("goodChanges", goodChanges);
    }
};
} // namespace Qor
