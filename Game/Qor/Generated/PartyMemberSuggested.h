// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class PartyMemberSuggested : public MessageOf<PartyMemberSuggested, MessageId::PartyMemberSuggested>
{
public:
    int64_t suggesterAccountId = 0;
    int64_t suggestedAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("suggesterAccountId", suggesterAccountId);
        io.Int64("suggestedAccountId", suggestedAccountId);
    }
};
} // namespace Qor
