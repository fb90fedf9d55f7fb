/*
 * Fills a store good from one JSON object, replacing what it held before.
 */
#include "Game/Qor/RestModels/QorStoreGood.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorStoreGood::ReadJson(const QorRestJsonObject& json)
{
    goodName.Clear();
    goodName.Append(json.GetString("GoodName"));
    goodType = json.GetEnum<Qor::GoodType>("GoodType");
    tag = json.GetOptionalEnum<QorGoodTag>("Tag");
    currencyType.Clear();
    currencyType.Append(json.GetString("CurrencyType"));
    // Both prices fall back to 0 when absent, while IsOnSale has no fallback here.
    currencyPrice = json.GetOptionalInt("CurrencyPrice", 0);
    isOnSale = json.GetBool("IsOnSale");
    currencyPriceOnSale = json.GetOptionalInt("CurrencyPriceOnSale", 0);
}
