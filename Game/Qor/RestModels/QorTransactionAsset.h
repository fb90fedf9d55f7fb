// How one transaction changed the quantity of one good.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

class QorRestJsonObject;

class QorTransactionAsset
{
public:
    void ReadJson(const QorRestJsonObject& json);

    DynamicString goodName;
    int32_t quantityDelta = 0;
};
