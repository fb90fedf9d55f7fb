/*
 * Reads a good's name and its signed quantity change, both through non-optional getters.
 */
#include "Game/Qor/RestModels/QorTransactionAsset.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorTransactionAsset::ReadJson(const QorRestJsonObject& json)
{
    goodName.Clear();
    goodName.Append(json.GetString("GoodName"));
    quantityDelta = json.GetInt("QuantityDelta");
}
