/*
 * Maps a guide index and a button's place to a shop item, and steps that index round the active
 * hero's guides. The guides belong to the client world and are read afresh at each call, so the
 * only state kept here is guideIndex. The six buttons pull their items through GetHintItem, and
 * both arrows share one enabled and one pressed callback that tell them apart by address.
 */
#include "Game/Window/Hud/ShopWindow/ItemHintsWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientItemHints.h"

#include <algorithm>

ItemHintsWindow::ItemHintsWindow(ShopItemViewHost& shop_)
    : ScreenPanel(kWindowName, def)
    , shop(shop_)
{
    for (ShopPageButton* button : {&prevButton, &nextButton})
    {
        button->SetEnabledCallback(&guideButtonEnabled);
        button->SetPressedCallback(&guideButtonPressed);
        AddChild(*button);
    }
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i, def.buttons[i]);
        AddChild(buttons[i]);
    }
}

ItemHintsWindow::~ItemHintsWindow()
{
    RemoveAllChildren();
    // The callback objects are declared after the buttons and so are destroyed before them;
    // clearing the pointers keeps the buttons from holding dead ones.
    prevButton.SetEnabledCallback(nullptr);
    nextButton.SetEnabledCallback(nullptr);
}

Rect ItemHintsWindow::GuideArrowsArea() const
{
    const Rect& prev = prevButton.Area();
    const Rect& next = nextButton.Area();
    return Rect(std::min(prev.left, next.left), std::min(prev.top, next.top), std::max(prev.right, next.right),
                std::max(prev.bottom, next.bottom));
}

int32_t ItemHintsWindow::GuideCount() const
{
    WorldClient* client = shop.GetWorldClient();
    return client != nullptr ? client->GetItemHints().GetItemGuides().Count() : 0;
}

Entity* ItemHintsWindow::GetHintItem(int32_t itemIndex) const
{
    WorldClient* client = shop.GetWorldClient();
    EntityDef* itemDef = client != nullptr ? client->GetItemHints().ItemAt(guideIndex, itemIndex) : nullptr;
    // The guide names a definition, while the shop works with entities, so the definition's proxy
    // item is handed out.
    return itemDef != nullptr ? IItemDef::ProxyItemOf(itemDef->entityDefId) : nullptr;
}

bool ItemHintsWindow::IsGuideButtonEnabled(const Window& window) const
{
    if (!ASSERT_AS(&window == &prevButton || &window == &nextButton, "false"))
        return false;
    return GuideCount() > 0;
}

void ItemHintsWindow::OnGuideButtonPressed(Button& button, ButtonPressType)
{
    const int32_t range = GuideCount();
    // Pressed with no guide (a test's or a script's press of a disabled button): nothing to step.
    if (!ASSERT(range > 0))
        return;
    const int32_t step = &button == &prevButton ? -1 : 1;
    // C++ keeps the sign of the dividend in a remainder, so a step back from 0 needs the
    // correction below. With three guides, (0 - 1) % 3 is -1 and becomes 2, while (2 + 1) % 3 is 0
    // at once.
    int32_t index = (guideIndex + step) % range;
    if (index < 0)
        index += range;
    guideIndex = index;
}
