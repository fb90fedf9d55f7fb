// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountFeedback.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AddAccountFeedbackRequest : public MessageOf<AddAccountFeedbackRequest, MessageId::AddAccountFeedbackRequest>
{
public:
    int64_t gameId = 0;
    DynamicVector<AccountFeedback> accountFeedbacks;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.List("accountFeedbacks", accountFeedbacks);
    }
};
} // namespace Qor
