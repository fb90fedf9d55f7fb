// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class SendChatResponse : public MessageOf<SendChatResponse, MessageId::SendChatResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    ChatContext chatContext = ChatContext::Invalid;
    int64_t contextId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Enum("chatContext", chatContext);
        io.Int64("contextId", contextId);
    }
};
} // namespace Qor
