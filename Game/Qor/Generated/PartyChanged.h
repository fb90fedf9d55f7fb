// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/Qor/Generated/PartyInfo.h"

#include <cstdint>

namespace Qor
{
class PartyChanged : public MessageOf<PartyChanged, MessageId::PartyChanged>
{
public:
    PartyInfo partyInfo;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("partyInfo", partyInfo);
    }
};
} // namespace Qor
