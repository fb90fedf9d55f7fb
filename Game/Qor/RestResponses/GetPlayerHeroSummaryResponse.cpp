#include "Game/Qor/RestResponses/GetPlayerHeroSummaryResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerHeroSummaryResponse::OnReceived()
{
    _accountId = 0;
    _heroSummary = QorHeroSummary();
}

void GetPlayerHeroSummaryResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetOptionalInt64("AccountId");
    // A missing or other summary is read as one without members, after the wrap's report.
    _heroSummary.ReadJson(QorRestJsonObject(json.GetMember("HeroSummary")));
}
