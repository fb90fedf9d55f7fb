// The REST response of a player's summary of one hero, "players/%s/herosummaries/%s".
// Its readers poll it: its completion raises no signal.
#pragma once

#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorHeroSummary.h"

#include <cstdint>

class GetPlayerHeroSummaryResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;

    int64_t _accountId = 0;
    QorHeroSummary _heroSummary;
};
