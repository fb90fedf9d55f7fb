// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class ActivateBountyRequest : public MessageOf<ActivateBountyRequest, MessageId::ActivateBountyRequest>
{
public:
    int64_t bountyId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("bountyId", bountyId);
    }
};
} // namespace Qor
