// One item slot of an item guide editor ("ItemGuideEditWindowItemButton"): the item the model
// names at its guide and slot over the shared underlay. A left press in the front end makes it the
// shop's drag candidate; a left release selects its item in the shop, a right release clears the
// slot. A drop on it swaps it with the guide slot dragged from, or writes the catalogue item in.
#pragma once

#include "Core/Window/Window.h"

#include <cstdint>

class Entity;
class ItemGuideEditWindow;
struct ItemGuideItemDragContext;

class ItemGuideEditWindowItemButton : public Window
{
public:
    static constexpr const char* kWindowName = "ItemGuideEditWindowItemButton";

    ItemGuideEditWindowItemButton(ItemGuideEditWindow& owner, int32_t slotIndex);

    // The proxy of the item named in the slot; null for an empty slot, a name of no item or no model.
    Entity* GetItem() const;
    void Drop(const ItemGuideItemDragContext& context);
    int32_t SlotIndex() const { return slotIndex; }

    void OnRender(const WindowRenderContext& context) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    ItemGuideEditWindow& owner;
    int32_t guideIndex;
    int32_t slotIndex;
};
