/*
 * Stamps a button with the current real time when its slot receives an item and draws the glow
 * from that stamp on each render. The render pass also ends the glow, so no separate update step
 * is needed. OnSignal only reads the selected slot and leaves clearing it to the shop.
 * DropOwnedItem changes nothing in the panel and only sends a command.
 */
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanel.h"

#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemButtonCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// The inventory's kind of PlayerItemsChanged.
constexpr int32_t kOwnedInventoryChanged = 1;
} // namespace

OwnedItemsPanel::OwnedItemsPanel(ShopItemViewHost& shop_)
    : ScreenPanel(kWindowName, def)
    , shop(shop_)
{
    // The loop index becomes the button number, the same number that FindButtonOfSlot,
    // GetItemAtButton and the move command work with.
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i);
        AddChild(buttons[i]);
    }
}

OwnedItemsPanel::~OwnedItemsPanel()
{
    // The buttons are members and are destroyed before the base class, so they are detached while
    // they still exist.
    RemoveAllChildren();
}

void OwnedItemsPanel::ConnectSlots()
{
    WatchSignals({GameSignalType::PlayerItemsChanged});
}

void OwnedItemsPanel::OnSignal(const GameSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == GameSignalType::PlayerItemsChanged, "false"))
        return;
    if (signal.itemsChangedKind != kOwnedInventoryChanged)
        return;
    Entity* player = shop.ActivePlayer();
    const auto* slots =
        player != nullptr && player->IPlayer() != nullptr ? &player->IPlayer()->items.inventoryItems : nullptr;
    // A slotIndex of -1 names no slot: nothing glows, but the selection is still checked below.
    if (signal.slotIndex != -1 && slots != nullptr)
    {
        // The signal carries a slot, not a button, so it is translated first; a result outside 0
        // to 7 has no button here.
        const int32_t button = slots->FindButtonOfSlot(signal.slotIndex);
        if (button >= 0 && button < kButtonCount)
            buttons[button].StartGlow(RealTime::GetSeconds());
    }
    // This runs on every inventory change, whichever slot it names. With selectedSlot 3 and
    // nothing at button 3, or with no player at all, the selection is cleared.
    if (selectedSlot != -1 && (slots == nullptr || slots->GetItemAtButton(selectedSlot) == nullptr))
        shop.SelectItem(nullptr, -1, -1);
}

void OwnedItemsPanel::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenPanel::OnRenderAfterChildren(context);
    OwnedItemButtonCommonDef& looks = shop.OwnedItemButtonLooks();
    const float now = RealTime::GetSeconds();
    for (OwnedItemButton& button : buttons)
    {
        if (!(button.GlowStartTime() > 0.0f))
            continue;
        // A null frame counts as the end of the glow. Clearing the stamp here, ahead of the
        // painter test, lets a glow end even in a pass without a painter.
        Brush* frame = looks.purchaseGlowAnimation.GetFrameBrushSince(1, button.GlowStartTime(), now);
        if (frame == nullptr)
        {
            button.StopGlow();
            continue;
        }
        if (context.painter != nullptr)
            RenderBrushInRect(context, frame, looks.purchaseGlowLayout.CalculateArea(button.Area(), LayoutScale()));
    }
}

void OwnedItemsPanel::DropOwnedItem(const Point& position, int32_t sourceButton)
{
    WorldClient* client = shop.GetWorldClient();
    Entity* player = shop.ActivePlayer();
    if (client == nullptr || player == nullptr || client->GetActivePlayer().HeroUnit() == nullptr)
        return;
    int32_t target = -1;
    // The loop stops at the first button that contains the point, so overlapping areas resolve to
    // the lowest number.
    for (int32_t i = 0; i < kButtonCount && target == -1; ++i)
    {
        if (buttons[i].Area().Contains(position))
            target = i;
    }
    if (target == -1 || target == sourceButton)
        return;
    ChangeItemSlotButtonCommand command;
    command.playerId = EntityReference(player->GetId());
    command.itemType = ItemType::Inventory;
    command.sourceButton = sourceButton;
    command.destinationButton = target;
    client->SendCommand(command);
}
