// The full report of one finished game as the REST interface gives it, with the fields of the
// service's game report in its order.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/RestModels/QorRestGameReportPlayer.h"
#include "Game/Qor/RestModels/QorRestGameStatistic.h"

#include <cstdint>

class QorRestJsonObject;

class QorRestGameReport
{
public:
    // The players and statistics are replaced by the body's.
    void ReadJson(const QorRestJsonObject& json);

    int64_t gameId = 0;
    DynamicString worldGameModeId;
    DateTime startTime;
    bool isFinished = false;
    int32_t winningTeam = 0;
    float duration = 0.0f;
    DynamicVector<QorRestGameReportPlayer> players;
    DynamicVector<QorRestGameStatistic> statistics;
};
