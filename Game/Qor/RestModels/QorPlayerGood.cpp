/*
 * Reads one owned good, its three keys all required.
 */
#include "Game/Qor/RestModels/QorPlayerGood.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorPlayerGood::ReadJson(const QorRestJsonObject& json)
{
    goodType = json.GetEnumNumber<Qor::GoodType>("GoodType");
    goodName.Clear();
    goodName.Append(json.GetString("GoodName"));
    quantity = json.GetInt("Quantity");
    // Not read from the JSON; reset so that a reused object keeps no earlier account.
    spawnerAccountId = 0;
}
