// One good an account owns, with its quantity.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorPlayerGood
{
public:
    // The good type by its number; a number that names no type is reported and Invalid.
    void ReadJson(const QorRestJsonObject& json);

    Qor::GoodType goodType = Qor::GoodType::Invalid;
    DynamicString goodName;
    int32_t quantity = 0;
    // Only goods given by another account have one; never in an account's own list.
    int64_t spawnerAccountId = 0;
};
