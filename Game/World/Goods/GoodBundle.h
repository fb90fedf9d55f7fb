// The "bundle" section of a bundle good: the goods it holds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Goods/GoodBundleItem.h"

class GoodBundle : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsComplete() const { return item.Count() > 0; }

    DynamicVector<GoodBundleItem> item;

private:
    template <typename Io>
    void Visit(Io& io);
};
