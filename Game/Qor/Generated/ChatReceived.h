// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class ChatReceived : public MessageOf<ChatReceived, MessageId::ChatReceived>
{
public:
    ChatContext chatContext = ChatContext::Invalid;
    int64_t contextId = 0;
    DynamicString text;
    int64_t senderAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("chatContext", chatContext);
        io.Int64("contextId", contextId);
        io.String("text", text);
        io.Int64("senderAccountId", senderAccountId);
    }
};
} // namespace Qor
