// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MatchSearch.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameAssemblyStartedNotify : public MessageOf<GameAssemblyStartedNotify, MessageId::GameAssemblyStartedNotify>
{
public:
    MatchSearch matchSearch;
    int64_t gameId = 0;
    DynamicString worldGameModeId;
    int32_t durationInSeconds = 0;
    int32_t accountCount = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("matchSearch", matchSearch);
        io.Int64("gameId", gameId);
        io.String("worldGameModeId", worldGameModeId);
        io.Int("durationInSeconds", durationInSeconds);
        io.Int("accountCount", accountCount);
    }
};
} // namespace Qor
