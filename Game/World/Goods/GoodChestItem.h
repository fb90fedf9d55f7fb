// One good a chest may hold, and the range of its quantity.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodChestItem : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Qor::GoodType goodType = Qor::GoodType::Invalid;
    GoodText goodName;
    int32_t minQuantity = 0;
    int32_t maxQuantity = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
