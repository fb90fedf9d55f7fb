/*
 * Creates the grid's tiles with new and frees them with delete, handing each tile a reference to
 * the grid.
 */
#include "Game/Window/Hud/ShopWindow/ItemShopGridBox.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxItem.h"

ItemShopGridBox::ItemShopGridBox(ShopItemViewHost& shop_)
    : ScreenGridBox(kWindowName)
    , shop(shop_)
{
}

ItemShopGridBox::~ItemShopGridBox()
{
    // A virtual call made from the base destructor would no longer reach the override below.
    ClearItems();
}

Window* ItemShopGridBox::CreateItemWindow(int32_t index, int32_t, void* tag)
{
    ASSERT_AS(tag == nullptr, "tagPtr == NULL");
    return new ItemShopGridBoxItem(*this, index);
}

void ItemShopGridBox::DestroyItemWindow(Window& window)
{
    delete &window;
}
