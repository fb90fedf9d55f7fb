/*
 * Holds one page of an account's transactions with the filter and paging data sent along.
 */
#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerTransactionsResponse::OnReceived()
{
    _accountId = 0;
    // The filter is appended to and the transactions are not cleared in ParseJson, so both must be
    // emptied before it runs.
    _filter.Clear();
    _pagerOutput = QorPagerOutput();
    _transactions.Clear();
}

void GetPlayerTransactionsResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetInt64("AccountId");
    _filter.Append(json.GetOptionalString("Filter"));
    _pagerOutput.ReadJson(QorRestJsonObject(json.GetMember("PagerOutput")));
    json.GetObjectArray("Transactions", &_transactions);
}

void GetPlayerTransactionsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerTransactionsReceived);
}
