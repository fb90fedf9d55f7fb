// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MatchSearchingState.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class MatchSearchStartedNotify : public MessageOf<MatchSearchStartedNotify, MessageId::MatchSearchStartedNotify>
{
public:
    MatchSearchingState matchSearchingState;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("matchSearchingState", matchSearchingState);
    }
};
} // namespace Qor
