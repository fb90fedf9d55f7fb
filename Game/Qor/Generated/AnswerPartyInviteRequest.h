// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AnswerPartyInviteRequest : public MessageOf<AnswerPartyInviteRequest, MessageId::AnswerPartyInviteRequest>
{
public:
    bool accept = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("accept", accept);
    }
};
} // namespace Qor
