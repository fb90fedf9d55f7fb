// One good on sale in the store with its prices in one currency.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorStoreEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorStoreGood
{
public:
    // The good type and tag by their value names; an unknown good type is reported.
    void ReadJson(const QorRestJsonObject& json);

    DynamicString goodName;
    Qor::GoodType goodType = Qor::GoodType::Invalid;
    QorGoodTag tag = QorGoodTag::Invalid;
    DynamicString currencyType;
    int32_t currencyPrice = 0;
    bool isOnSale = false;
    int32_t currencyPriceOnSale = 0;
};
