// One of the highest-rated games since the game version began: its rating, kind, time, length
// and players.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/RestModels/QorRatedGamePlayerInfo.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorRatedGame
{
public:
    // The game and match types by their numbers; a number that names no value is reported and
    // Invalid.
    void ReadJson(const QorRestJsonObject& json);

    int64_t gameId = 0;
    int64_t rating = 0;
    Qor::GameType gameType = Qor::GameType::Invalid;
    Qor::MatchType matchType = Qor::MatchType::Invalid;
    DateTime createTime;
    DynamicString worldGameModeId;
    float duration = 0.0f;
    int32_t winningTeam = 0;
    DynamicVector<QorRatedGamePlayerInfo> playerInfos;
};
