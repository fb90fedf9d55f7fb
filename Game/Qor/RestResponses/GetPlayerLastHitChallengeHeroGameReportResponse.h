// The REST response of a player's best last-hit challenge game with one hero,
// "players/%s/lasthitchallengeherogamereport/%s". Its completion raises
// LastHitChallengeHeroGameReportReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorRestLastHitChallengeReport.h"

#include <cstdint>

class GetPlayerLastHitChallengeHeroGameReportResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    // The report is read only when "Report" is an object; otherwise it stays empty, silently.
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicString _heroName;
    QorRestLastHitChallengeReport _report;
};
