// Good changes as the service sends them, and an account's goods as lines to compare.
#pragma once

#include "Core/Type/EnumNames.h"
#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Resources/QorAccount.h"

#include <string>
#include <vector>

inline Qor::GoodChange QorGoodChange(Qor::GoodType goodType, const char* goodName, int32_t delta)
{
    Qor::GoodChange change;
    change.goodType = goodType;
    change.goodName.Append(goodName);
    change.quantityDelta = delta;
    return change;
}

// "Ingredient Ingredient_HeatherTwig x5", one line per entry in list order.
inline std::vector<std::string> QorAccountGoodLines(const QorAccount& account)
{
    std::vector<std::string> lines;
    for (const Qor::Good& good : account.Goods())
        lines.push_back(std::string(ToString(good.goodType)) + " " + good.goodName.GetBuffer() + " x" +
                        std::to_string(good.quantity));
    return lines;
}
