// The REST response of a page of a player's transactions, "players/%s/transactions".
// Its completion raises PlayerTransactionsReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorPagerOutput.h"
#include "Game/Qor/RestModels/QorTransaction.h"

#include <cstdint>

class GetPlayerTransactionsResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicString _filter;
    QorPagerOutput _pagerOutput;
    DynamicVector<QorTransaction> _transactions;
};
