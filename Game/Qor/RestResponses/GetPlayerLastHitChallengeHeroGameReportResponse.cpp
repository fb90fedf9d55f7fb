/*
 * Holds one hero's last-hit challenge report with the account and hero it belongs to.
 */
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerLastHitChallengeHeroGameReportResponse::OnReceived()
{
    _accountId = 0;
    _heroName.Clear();
    // ParseJson skips the report when the body has none, so without this reset the previous report
    // would stand beside the new hero's name.
    _report = QorRestLastHitChallengeReport();
}

void GetPlayerLastHitChallengeHeroGameReportResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetOptionalInt64("AccountId");
    _heroName.Append(json.GetOptionalString("HeroName"));
    if (json.HasObject("Report"))
        _report.ReadJson(QorRestJsonObject(json.GetMember("Report")));
}

void GetPlayerLastHitChallengeHeroGameReportResponse::Finish()
{
    RaiseSignal(QorSignalType::LastHitChallengeHeroGameReportReceived);
}
