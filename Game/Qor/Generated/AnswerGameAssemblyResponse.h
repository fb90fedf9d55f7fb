// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class AnswerGameAssemblyResponse : public MessageOf<AnswerGameAssemblyResponse, MessageId::AnswerGameAssemblyResponse>
{
public:
    int64_t gameId = 0;
    StatusCode statusCode = StatusCode::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Enum("statusCode", statusCode);
    }
};
} // namespace Qor
