// The currencies of the front end's definition ("currencyData"): one record per store currency
// under "steamCurrencyDatas", keyed by the currency's name in the enumeration's order.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/Window/FrontEnd/SteamCurrencyData.h"

class Brush;

class CurrencyData : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("steamCurrencyDatas", steamCurrencyDatas);
    }

    // The currency's icon; null for Invalid (no currency) without a report, and null with
    // "IsIndexValid(i)" for a value outside the enumeration.
    Brush* GetIcon(SteamCurrency currency) const;

    EnumIndexedArray<SteamCurrency, SteamCurrencyData, kSteamCurrencyCount> steamCurrencyDatas;
};
