// The shop's grid view ("ItemShopGridBox"): the styled grid of tiles, one per catalogue item by
// its definition index, which the shop fills; what the tiles share is its definition's
// "itemSharedDef". The grid deletes its tiles.
#pragma once

#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxDef.h"
#include "Game/Window/Screen/ScreenGridBox.h"

#include <cstdint>

class ShopItemViewHost;

class ItemShopGridBox : public ScreenGridBox
{
public:
    static constexpr const char* kWindowName = "ItemShopGridBox";

    // shop outlives the grid.
    explicit ItemShopGridBox(ShopItemViewHost& shop);
    ~ItemShopGridBox() override;

    // index: the item's definition index; the kind is not used and no tag may be given.
    Window* CreateItemWindow(int32_t index, int32_t kind, void* tag) override;
    void DestroyItemWindow(Window& window) override;

    ShopItemViewHost& Shop() const { return shop; }
    ItemShopGridBoxDef& GetShopDef() { return shopDef; }

    // The tiles painted with an item's icon since the grid was made, for the program's figures.
    int64_t DrawnTileCount() const { return drawnTileCount; }
    void CountDrawnTile() { ++drawnTileCount; }

private:
    ShopItemViewHost& shop;
    int64_t drawnTileCount = 0;
    ItemShopGridBoxDef shopDef{GetDef()};
};
