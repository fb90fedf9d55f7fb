// The REST response of a player's goods, "players/%s/goods".
// Its completion raises PlayerGoodsReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorPlayerGood.h"

#include <cstdint>

class GetPlayerGoodsResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    // "AccountId" and "Goods" must be there, the goods as an array; what is missing is reported
    // and stays empty.
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicVector<QorPlayerGood> _goods;
};
