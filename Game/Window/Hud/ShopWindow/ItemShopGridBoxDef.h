// The shop grid's definition ("shopItemGridBox"): the styled grid box's own keys (its definition,
// which the grid holds), then what its tiles share ("itemSharedDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxItemDef.h"
#include "Game/Window/Screen/ScreenGridBoxDef.h"

class ItemShopGridBoxDef : public Archivable
{
public:
    // gridDef outlives this.
    explicit ItemShopGridBoxDef(ScreenGridBoxDef& gridDef_)
        : gridDef(gridDef_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Inline(gridDef);
        io.Object("itemSharedDef", itemSharedDef);
    }

    ScreenGridBoxDef& gridDef;
    ItemShopGridBoxItemDef itemSharedDef;
};
