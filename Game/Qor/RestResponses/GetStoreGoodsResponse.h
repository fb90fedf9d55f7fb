// The REST response of the store's goods and prices in one currency, "StoreGoods-%s.json" on the content store.
// Its completion raises StoreGoodsReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetStoreGoodsResponse : public QorRestResponse
{
public:
    void Finish() override;
};
