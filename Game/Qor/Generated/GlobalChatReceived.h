// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GlobalChatReceived : public MessageOf<GlobalChatReceived, MessageId::GlobalChatReceived>
{
public:
    DynamicString text;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("text", text);
    }
};
} // namespace Qor
