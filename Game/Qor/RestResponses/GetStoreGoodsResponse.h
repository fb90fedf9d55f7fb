// The REST response of the store's goods and prices in one currency, "StoreGoods-%s.json" on the
// content store. Its completion raises StoreGoodsReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorStoreGood.h"

class GetStoreGoodsResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    // The body is an array of goods; any other body is reported and gives none.
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    // The first good of exactly this name (letter case counts), or null.
    const QorStoreGood* FindGood(const char* goodName) const;

    DynamicVector<QorStoreGood> _storeGoods;
};
