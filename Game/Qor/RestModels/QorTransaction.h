// One entry of an account's transaction history: its kind and time, the Steam purchase behind it
// when there was one, and the goods it changed.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/RestModels/QorTransactionAsset.h"
#include "Game/ServiceRecords/QorResourceEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorTransaction
{
public:
    // The kind by its number; a number that names no kind is reported and Invalid.
    void ReadJson(const QorRestJsonObject& json);

    QorTransactionType type = QorTransactionType::Invalid;
    DateTime time;
    DynamicString steamPurchaseGoodName;
    DynamicString steamPurchaseLanguage;
    DynamicString steamPurchaseCurrency;
    int32_t steamPurchaseCurrencyPrice = 0;
    int64_t steamOrderId = 0;
    int64_t steamTradeAuditReference = 0;
    DynamicVector<QorTransactionAsset> assets;
};
