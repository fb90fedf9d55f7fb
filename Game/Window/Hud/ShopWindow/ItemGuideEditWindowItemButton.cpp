/*
 * Shows and edits one slot of a guide through the hero kit model. The slot keeps only its guide
 * and slot numbers: the item is looked up by the model's name for it at each use, and changes go
 * back as names, the empty name standing for an empty slot. A drag spans two slots' calls: the
 * press records its slot in the shop's drag context, and Drop on the target, reached through the
 * owning window, reads that source back.
 */
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowItemButton.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowSharedDef.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideItemDragContext.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

#include <cstring>

ItemGuideEditWindowItemButton::ItemGuideEditWindowItemButton(ItemGuideEditWindow& owner_, int32_t slotIndex_)
    : Window(kWindowName)
    , owner(owner_)
    , guideIndex(owner_.GuideIndex())
    , slotIndex(slotIndex_)
{
}

Entity* ItemGuideEditWindowItemButton::GetItem() const
{
    const HeroKitWindowModel* model = owner.Model();
    // A missing model is read as an empty name, so both cases leave through the test below.
    const char* name = model != nullptr ? model->GetItemGuideItemName(guideIndex, slotIndex) : "";
    // A name from the service or the clipboard that is too long for a definition names none here.
    if (name[0] == '\0' || std::strlen(name) > static_cast<size_t>(EntityDefId::kMaxNameLength))
        return nullptr;
    EntityDefId id;
    id.SetName(name);
    return id.IsValid() ? IItemDef::ProxyItemOf(id) : nullptr;
}

void ItemGuideEditWindowItemButton::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    // Drawn with or without an item, so an empty slot still shows as a place to drop on.
    RenderInteractiveBrush(context, owner.SharedDef().itemButtonSharedDef.underlay.GetBrush());
    Entity* item = GetItem();
    if (item != nullptr)
        RenderBrush(context, item->IItem()->Def()->icon.GetBrush());
}

bool ItemGuideEditWindowItemButton::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    Entity* item = GetItem();
    ShopItemViewHost& shop = owner.Shop();
    if (item != nullptr && shop.Context() == ShopWindowContext::FrontEnd && event.button == MouseButton::Left)
    {
        ItemGuideItemDragContext& drag = shop.DragContext();
        drag._item = item;
        // A real source, unlike the -1 of an item pressed in the shop's own views, makes the
        // receiving slot swap the two slots instead of overwriting its item.
        drag.sourceGuide = guideIndex;
        drag.sourceSlot = slotIndex;
        drag.pressPosition = event.Cursor();
    }
    return true;
}

bool ItemGuideEditWindowItemButton::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    // The item is looked up again at the release, since the slot may have changed after the press.
    // A right release writes the empty name, which GetItem reads as no item.
    if (event.button == MouseButton::Left)
    {
        Entity* item = GetItem();
        if (item != nullptr)
            owner.Shop().SelectItem(item, -1, -1);
    }
    else if (event.button == MouseButton::Right && owner.Model() != nullptr)
        owner.Model()->SetItemGuideItem(guideIndex, slotIndex, "");
    return true;
}

void ItemGuideEditWindowItemButton::Drop(const ItemGuideItemDragContext& context)
{
    HeroKitWindowModel* model = owner.Model();
    if (!ASSERT_AS(model != nullptr, "_model != NULL"))
        return;
    // The drag began on a guide slot, so the two slots trade items and neither is lost: slot 2 of
    // guide 0 dropped on slot 4 of guide 1 swaps those two. Dropped on itself, the slot leaves the
    // model untouched.
    if (context.sourceGuide != -1)
    {
        if (context.sourceGuide != guideIndex || context.sourceSlot != slotIndex)
            model->SwapItemGuideItems(context.sourceGuide, context.sourceSlot, guideIndex, slotIndex);
        return;
    }
    // An item from outside the guides has no slot to trade with, so its definition's name replaces
    // whatever this slot held. Only this path needs the item itself; a swap works from the numbers
    // alone.
    if (!ASSERT_AS(context._item != nullptr && context._item->Def() != nullptr, "context._item != NULL"))
        return;
    model->SetItemGuideItem(guideIndex, slotIndex, context._item->Def()->entityDefId.GetName());
}

void ItemGuideEditWindowItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = GetItem();
    if (item != nullptr)
        ShopItemCard::FillProxy(card, owner.Shop(), item, Area().top);
}
