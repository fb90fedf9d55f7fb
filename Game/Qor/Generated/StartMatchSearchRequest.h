// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MatchSearch.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class StartMatchSearchRequest : public MessageOf<StartMatchSearchRequest, MessageId::StartMatchSearchRequest>
{
public:
    DynamicVector<MatchSearch> matchSearches;

    template <typename Io>
    void Visit(Io& io)
    {
        io.List("matchSearches", matchSearches);
    }
};
} // namespace Qor
