// One tile of the shop's grid ("item"): the item of definition number itemDefIndex, drawn as one
// "ItemShopGridBoxItem" batch of its underlay, icon, cooldown sweep, overlay, cost and, for the
// shop's selected item, the selected overlay. A left release selects the item in the shop, a right
// release or a left double click buys it, a left press in the front end makes it the drag
// candidate; its card spans the shop from the tile's top down. A tile whose definition has no item
// draws nothing and still takes its input.
#pragma once

#include "Core/Window/Window.h"

#include <cstdint>

class Entity;
class ItemShopGridBox;

class ItemShopGridBoxItem : public Window
{
public:
    static constexpr const char* kWindowName = "item";

    ItemShopGridBoxItem(ItemShopGridBox& owner, int32_t itemDefIndex);

    // Null, after the report "itemDefIndex != -1", for the index -1; null for a definition that is
    // no item.
    Entity* GetProxyItem() const;
    int32_t ItemDefIndex() const { return itemDefIndex; }

    void OnRender(const WindowRenderContext& context) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    ItemShopGridBox& owner;
    int32_t itemDefIndex;
};
