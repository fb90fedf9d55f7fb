// The shop grid's definition ("shopItemGridBox"): the styled grid box's keys, then what its tiles
// share ("itemSharedDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxItemDef.h"
#include "Game/Window/Screen/ScreenGridBoxDef.h"

class ItemShopGridBoxDef : public ScreenGridBoxDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Object("itemSharedDef", itemSharedDef);
    }

    ItemShopGridBoxItemDef itemSharedDef;
};
