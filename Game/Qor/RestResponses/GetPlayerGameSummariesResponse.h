// The REST response of a page of a player's games, "players/%s/gamesummaries".
// Its completion raises PlayerGameSummariesReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorGameSummary.h"
#include "Game/Qor/RestModels/QorPagerOutput.h"

#include <cstdint>

class GetPlayerGameSummariesResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    QorPagerOutput _pagerOutput;
    DynamicVector<QorGameSummary> _gameSummaries;
};
