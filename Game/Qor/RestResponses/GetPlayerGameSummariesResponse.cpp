/*
 * Holds one page of game summaries with its account and paging data.
 */
#include "Game/Qor/RestResponses/GetPlayerGameSummariesResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerGameSummariesResponse::OnReceived()
{
    _accountId = 0;
    _pagerOutput = QorPagerOutput();
    _gameSummaries.Clear();
}

void GetPlayerGameSummariesResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetOptionalInt64("AccountId");
    // The paging data is a nested object, wrapped so that its own reader can take it.
    _pagerOutput.ReadJson(QorRestJsonObject(json.GetMember("PagerOutput")));
    // Expects the reset by OnReceived; the Clear below keeps two pages from mixing if it did not
    // happen.
    ASSERT_AS(_gameSummaries.Count() == 0, "_gameSummaries.Count() == 0");
    _gameSummaries.Clear();
    json.GetObjectArray("GameSummaries", &_gameSummaries);
}

void GetPlayerGameSummariesResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerGameSummariesReceived);
}
