// The REST response of the report of one game, "Games/%s".
// Its completion raises GameReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorRestGameReport.h"

class GetGameReportResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    QorRestGameReport _gameReport;
};
