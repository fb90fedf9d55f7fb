/*
 * Pages through the future items of the shop's selected item. The list is not held here: counts
 * and lookups read the selected item's definition each time, and the page index is the only part
 * of the position kept in the window, where the item buttons fetch it. The page buttons call back
 * into the window, once to ask whether they are visible and once to report a press, and both
 * answers rest on the same bounds.
 */
#include "Game/Window/Hud/ShopWindow/FutureItemsWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

namespace
{
// Null both for no selection and for a selected entity without an item part, so callers have one
// case to test.
const IItemDef* FutureItemsOwner(const ShopItemViewHost& shop)
{
    const Entity* selected = shop.GetSelectedProxyItem();
    return selected != nullptr && selected->IItem() != nullptr ? selected->IItem()->Def() : nullptr;
}
} // namespace

FutureItemsWindow::FutureItemsWindow(ShopItemViewHost& shop_)
    : Window(kWindowName)
    , shop(shop_)
{
    // Both buttons share the same two callbacks, which tell them apart by address.
    for (ShopPageButton* button : {&prevButton, &nextButton})
    {
        button->SetVisibleCallback(&pageButtonVisible);
        button->SetPressedCallback(&pageButtonPressed);
        AddChild(*button);
    }
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        // def is declared before buttons and so outlives them, which keeps the reference given to
        // each button valid.
        buttons[i].Bind(*this, i, def.buttons[i]);
        AddChild(buttons[i]);
    }
}

FutureItemsWindow::~FutureItemsWindow()
{
    RemoveAllChildren();
    // The callback object is declared after the page buttons and is destroyed before them, so they
    // must let go of it here.
    prevButton.SetVisibleCallback(nullptr);
    nextButton.SetVisibleCallback(nullptr);
}

int32_t FutureItemsWindow::FutureItemCount() const
{
    const IItemDef* selected = FutureItemsOwner(shop);
    return selected != nullptr ? selected->futureItems.ids.Count() : 0;
}

Entity* FutureItemsWindow::ItemAt(int32_t index) const
{
    const IItemDef* selected = FutureItemsOwner(shop);
    // An index past the end is ordinary: the buttons ask for all seven places even when the last
    // page holds fewer.
    if (selected == nullptr || index < 0 || index >= selected->futureItems.ids.Count())
        return nullptr;
    return IItemDef::ProxyItemOf(selected->futureItems.ids[index]);
}

bool FutureItemsWindow::IsPageButtonVisible(const Window& window) const
{
    const int32_t count = FutureItemCount();
    if (count <= kButtonCount)
        return false;
    if (&window == &prevButton)
        return pageIndex > 0;
    // With 15 items page 1 has a next page, as 15 > 14, and page 2 has none, as 15 > 21 fails.
    // With exactly 14, page 1 is the last.
    return count > (pageIndex + 1) * kButtonCount;
}

void FutureItemsWindow::OnPageButtonPressed(Button& button, ButtonPressType)
{
    const int32_t count = FutureItemCount();
    bool wasValidButtonPress = false;
    if (count > kButtonCount)
    {
        // The bounds are tested again before the page moves, so a press cannot take pageIndex
        // below 0 or beyond the last page. A press that moves nothing trips the assertion below.
        if (&button == &prevButton && pageIndex > 0)
        {
            --pageIndex;
            wasValidButtonPress = true;
        }
        else if (&button == &nextButton && count > (pageIndex + 1) * kButtonCount)
        {
            ++pageIndex;
            wasValidButtonPress = true;
        }
    }
    ASSERT(wasValidButtonPress);
}

void FutureItemsWindow::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void FutureItemsWindow::OnRender(const WindowRenderContext& context)
{
    if (context.painter != nullptr)
        RenderBrushInRectWithState(context, def.underlay.GetBrush(), Area(),
                                   IsEnabled() ? BrushState::Normal : BrushState::Disabled);
}
