// The shop's list view ("ShopItemListBox"): one row per catalogue item, its data the item's
// definition index, its height "itemHeight" at the layout scale. Over the style's row underlay one
// "ShopItemListBoxItem" batch draws the icon, the selected row's mark, the stacks one purchase
// gives (from 2), the cooldown sweep, the name, the cost's icon and text by the gain type, and the
// overlay of a consumable or other item. A left release selects the row's item in the shop, a
// right release or a left double click buys it, a left press in the front end makes it the drag
// candidate; its card spans the shop from the row's top down.
#pragma once

#include "Game/Window/Hud/ShopWindow/ShopItemListBoxDef.h"
#include "Game/Window/Screen/ScreenListBox.h"

#include <cstdint>

class Entity;
class ShopItemViewHost;

class ShopItemListBox : public ScreenListBox
{
public:
    static constexpr const char* kWindowName = "ShopItemListBox";

    // shop outlives the list.
    explicit ShopItemListBox(ShopItemViewHost& shop);

    // The row's item; null, after the report "tag0 != -1", for a row of data -1, and null for a
    // definition that is no item.
    static Entity* GetProxyItem(const ListBoxItem& item);

    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    void FillItemInfoCard(GameInfoCard& card, const Point& cursor, ListBoxItem& item, const Rect& rect) override;
    void OnItemPressed(const MouseButtonEvent& event, int32_t index) override;
    void OnItemReleased(const MouseButtonEvent& event, int32_t index) override;
    void OnItemDoubleClicked(const MouseButtonEvent& event, int32_t index) override;

    ShopItemListBoxDef& GetShopDef() { return shopDef; }

    // The rows painted with an item's icon and name font since the list was made, for the
    // program's figures.
    int64_t DrawnRowCount() const { return drawnRowCount; }

private:
    Entity* ItemAtIndex(int32_t index) const;

    ShopItemViewHost& shop;
    int64_t drawnRowCount = 0;
    ShopItemListBoxDef shopDef{GetDef()};
};
