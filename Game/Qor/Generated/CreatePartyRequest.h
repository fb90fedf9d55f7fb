// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class CreatePartyRequest : public MessageOf<CreatePartyRequest, MessageId::CreatePartyRequest>
{
public:
    template <typename Io>
    void Visit(Io&)
    {
    }
};
} // namespace Qor
