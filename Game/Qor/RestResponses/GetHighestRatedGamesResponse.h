// The REST response of the highest-rated games of the game version, "HighestRatedGames/%s".
// Its completion raises HighestRatedGamesReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorRatedGame.h"

#include <cstdint>

class GetHighestRatedGamesResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _minGameId = 0;
    int32_t _maxGameCount = 0;
    DynamicVector<QorRatedGame> _games;
};
