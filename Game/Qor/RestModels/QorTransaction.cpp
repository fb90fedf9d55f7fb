/*
 * Reads one transaction and its nested list of changed goods from a JSON object.
 */
#include "Game/Qor/RestModels/QorTransaction.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorTransaction::ReadJson(const QorRestJsonObject& json)
{
    // The kind is sent as a number, unlike the store enums, which are sent as names.
    type = json.GetEnumNumber<QorTransactionType>("Type");
    time = json.GetOptionalDateTime("Time");
    steamPurchaseGoodName.Clear();
    steamPurchaseGoodName.Append(json.GetOptionalString("SteamPurchaseGoodName"));
    steamPurchaseLanguage.Clear();
    steamPurchaseLanguage.Append(json.GetOptionalString("SteamPurchaseLanguage"));
    steamPurchaseCurrency.Clear();
    steamPurchaseCurrency.Append(json.GetOptionalString("SteamPurchaseCurrency"));
    steamPurchaseCurrencyPrice = json.GetOptionalInt("SteamPurchaseCurrencyPrice", 0);
    steamOrderId = json.GetOptionalInt64("SteamOrderId");
    steamTradeAuditReference = json.GetOptionalInt64("SteamTradeAuditReference");
    // Emptied first, so that reading into a used object does not keep the assets of the earlier
    // transaction.
    assets.Clear();
    json.GetObjectArray("Assets", &assets);
}
