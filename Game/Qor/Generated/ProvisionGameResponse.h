// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class ProvisionGameResponse : public MessageOf<ProvisionGameResponse, MessageId::ProvisionGameResponse>
{
public:
    int32_t result = -1;

    template <typename Io>
    void Visit(Io& io)
    {
        io.RangedInt("result", result, -1, 3);
    }
};
} // namespace Qor
