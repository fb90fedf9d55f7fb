// The REST response of a player's summary, "players/%s/summary" and "players/%s/partialsummary"
// (a partial body leaves members out). Its readers poll it: its completion raises no signal.
#pragma once

#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorPlayerSummary.h"

class GetPlayerSummaryResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;

    QorPlayerSummary _playerSummary;
};
