// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// One queue an account searches a match in.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class MatchSearch : public RecordOf<MatchSearch>
{
public:
    MatchSearchQueueType queueType = MatchSearchQueueType::Invalid;
    MatchType matchType = MatchType::Invalid;
    LobbyMode lobbyMode = LobbyMode::Invalid;
    Region region = Region::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("queueType", queueType);
        io.Enum("matchType", matchType);
        io.Enum("lobbyMode", lobbyMode);
        io.Enum("region", region);
    }
};
} // namespace Qor
