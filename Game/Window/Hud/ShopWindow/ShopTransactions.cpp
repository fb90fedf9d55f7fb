/*
 * Turns the shop's buy and undo requests into commands for the world client, or into input
 * feedback when the player's state rules them out. A purchase is checked here first, so its sounds
 * play and its command leaves only when the query allows it. The player's items and history are
 * read here but not changed.
 */
#include "Game/Window/Hud/ShopWindow/ShopTransactions.h"

#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Player/ShopRangeQuery.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/WorldClient/WorldClient.h"

ShopTransactions::ShopTransactions(WorldClient* client_)
    : client(client_)
{
}

// A non-null player proves that client is non-null too, which is why the other methods use client
// untested after checking the player.
Entity* ShopTransactions::ActivePlayer() const
{
    return client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
}

void ShopTransactions::PurchaseItem(Entity* proxyItem) const
{
    Entity* player = ActivePlayer();
    if (player == nullptr || proxyItem == nullptr)
        return;
    const PlayerItems& items = player->IPlayer()->items;
    const PurchaseItemQuery query = items.CreatePurchaseQuery(proxyItem, items.FindFreeSlot(proxyItem));
    if (!query.CanPurchaseAtCost())
    {
        // The feedback gets the whole query, not just the refusal. Without a feedback system the
        // refusal is silent.
        if (InputFeedbackSystem* feedback = client->GetInputFeedbackSystem())
            feedback->PurchaseItem(query);
        return;
    }
    const IItemDef& item = *proxyItem->IItem()->Def();
    client->PlaySound2d(item.purchaseSound);
    client->PlaySound2d(item.purchaseVocal);
    PurchaseItemCommand command;
    command.playerId = EntityReference(player->GetId());
    // The item is named by its definition's index, since the proxy stands for a definition and is
    // not an item the player owns. The slot found for the query is not sent; the command carries
    // -1 instead.
    command.itemDefId.SetIndex(proxyItem->Def()->entityDefId.Index());
    command.itemSlotIndex = -1;
    client->SendCommand(command);
}

void ShopTransactions::UndoLastShopTransaction() const
{
    Entity* player = ActivePlayer();
    if (player == nullptr)
        return;
    if (player->IPlayer()->shopTransactionHistory.HasUndoableTransaction())
    {
        UndoLastShopTransactionCommand command;
        command.playerId = EntityReference(player->GetId());
        client->SendCommand(command);
        return;
    }
    // Reached only with a player but nothing to undo.
    if (InputFeedbackSystem* feedback = client->GetInputFeedbackSystem())
    {
        feedback->BeginFeedback();
        feedback->AddFeedback(InputFeedbackId::UndoLastShopTransactionFailed, nullptr);
        feedback->EndFeedback("UndoLastShopTransactionFailed");
    }
}

bool ShopTransactions::CanUndoLastShopTransaction() const
{
    const Entity* player = ActivePlayer();
    if (player == nullptr)
        return false;
    // Both conditions must hold: out of shop range the answer is false even with a transaction to
    // undo.
    return player->IPlayer()->items.CreateShopRangeQuery().IsInRange() &&
           player->IPlayer()->shopTransactionHistory.HasUndoableTransaction();
}
