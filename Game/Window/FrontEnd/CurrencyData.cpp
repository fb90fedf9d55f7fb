/*
 * Looks up the brush of a store currency's icon, with the enumeration's value serving as the
 * record's index once both checks pass.
 */
#include "Game/Window/FrontEnd/CurrencyData.h"

#include "Core/Utility/Output.h"

Brush* CurrencyData::GetIcon(SteamCurrency currency) const
{
    if (currency == SteamCurrency::Invalid)
        return nullptr;
    const int32_t i = static_cast<int32_t>(currency);
    if (!ASSERT_AS(steamCurrencyDatas.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return steamCurrencyDatas[i].icon.GetBrush();
}
