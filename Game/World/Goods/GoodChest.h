// The "chest" section of a chest good: the key that opens it and what it may hold.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Goods/GoodChestItem.h"
#include "Game/World/Goods/GoodText.h"

class GoodChest : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool HasKey() const { return !chestKeyName.IsEmpty(); }
    bool HasContents() const { return item.Count() > 0; }

    GoodText chestKeyName;
    DynamicVector<GoodChestItem> item;

private:
    template <typename Io>
    void Visit(Io& io);
};
