// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The report of a match with every player and the match statistics.
#pragma once

#include "Game/Qor/Generated/GameReportPlayer.h"
#include "Game/Qor/Generated/GameStatistic.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GameReport : public RecordOf<GameReport>
{
public:
    int64_t gameId = 0;
    DynamicString worldGameModeId;
    DateTime startTime;
    bool isFinished = false;
    int32_t winningTeam = 0;
    float duration = 0.0f;
    DynamicVector<GameReportPlayer> players;
    DynamicVector<GameStatistic> statistics;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.String("worldGameModeId", worldGameModeId);
        io.Time("startTime", startTime);
        io.Bool("isFinished", isFinished);
        io.Int("winningTeam", winningTeam);
        io.Float("duration", duration);
        io.List("players", players);
        io.List("statistics", statistics);
    }
};
} // namespace Qor
