// One statistic of a game report: its name and one value per player, in the report's order.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

class QorRestJsonObject;

class QorRestGameStatistic
{
public:
    // Integers and fractions alike become floats; an element that is no number reads as 0.
    void ReadJson(const QorRestJsonObject& json);

    DynamicString name;
    DynamicVector<float> playerValues;
};
