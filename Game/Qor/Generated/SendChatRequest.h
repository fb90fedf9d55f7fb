// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class SendChatRequest : public MessageOf<SendChatRequest, MessageId::SendChatRequest>
{
public:
    ChatContext chatContext = ChatContext::Invalid;
    int64_t contextId = 0;
    DynamicString text;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("chatContext", chatContext);
        io.Int64("contextId", contextId);
        io.String("text", text);
    }
};
} // namespace Qor
