/*
 * Sells the item in the selected slot of the active player's inventory. SelectedItem looks the
 * item up afresh from the slot number at each call, so the button holds no item pointer that could
 * outlive the item; enabling, refund, press and card all go through it. A press only sends a
 * command, and the inventory is not changed here.
 */
#include "Game/Window/Hud/ShopWindow/ShopSellItemButton.h"

#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/SellItemQuery.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/WorldClient/WorldClient.h"

ShopSellItemButton::ShopSellItemButton(ShopItemViewHost& shop_)
    : ScreenButton(kWindowName, sellDef)
    , shop(shop_)
{
}

Entity* ShopSellItemButton::SelectedItem() const
{
    Entity* player = shop.ActivePlayer();
    // A non-null result also proves that there is an active player, which IsEnabled, SellValue and
    // OnPressed rely on when they use ActivePlayer() without a test of their own.
    if (player == nullptr || selectedSlot == -1)
        return nullptr;
    return player->IPlayer()->items.inventoryItems.GetItemAtButton(selectedSlot);
}

bool ShopSellItemButton::IsEnabled() const
{
    if (!ScreenButton::IsEnabled())
        return false;
    Entity* item = SelectedItem();
    return item != nullptr && shop.ActivePlayer()->IPlayer()->items.CreateSellQuery(item).CanSell();
}

float ShopSellItemButton::SellValue() const
{
    Entity* item = SelectedItem();
    if (item == nullptr)
        return 0.0f;
    return shop.ActivePlayer()->IPlayer()->items.CreateSellQuery(item).GetRefund(false).GetGold();
}

void ShopSellItemButton::OnPressed(ButtonPressType)
{
    Entity* item = SelectedItem();
    WorldClient* client = shop.GetWorldClient();
    if (item == nullptr || client == nullptr)
        return;
    // Played before the command is sent, so hearing it is no sign that the sale went through.
    client->PlaySound2d(sellDef.sellItemSound);
    SellItemCommand command;
    command.playerId = EntityReference(shop.ActivePlayer()->GetId());
    command.itemId = EntityReference(item->GetId());
    client->SendCommand(command);
}

void ShopSellItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = SelectedItem();
    if (item == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
    // The item sold is the player's own, not its definition's stand-in: its level and owner are its own.
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetWorldItem(item);
    itemCard.Render();
}
