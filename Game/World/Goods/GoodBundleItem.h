// One good a bundle holds, and how many of it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodBundleItem : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Qor::GoodType goodType = Qor::GoodType::Invalid;
    GoodText goodName;
    int32_t quantity = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
