// The "loreBook" section of a lore book good: the experience of binding it and the page goods it
// is made of.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodLoreBook : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t experienceFromCrafting = 0;
    DynamicVector<GoodText> lorePageName;

private:
    template <typename Io>
    void Visit(Io& io);
};
