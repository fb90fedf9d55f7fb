// What the shop asks of the world for its active player: buying an item (asked with the free slot
// the item would take, the world choosing the slot itself; its two sounds and the command, or the input feedback of the
// refusal and nothing sent), undoing the last transaction (the command while the history holds an undoable one, else
// its feedback) and whether the undo button is enabled, which also needs the shop in range: away from the shop the
// button is disabled even while an undo exists. The shop never changes the world itself; without an active player
// nothing happens.
#pragma once

class Entity;
class WorldClient;

class ShopTransactions
{
public:
    // client may be null, and outlives the transactions.
    explicit ShopTransactions(WorldClient* client);

    void PurchaseItem(Entity* proxyItem) const;
    void UndoLastShopTransaction() const;
    bool CanUndoLastShopTransaction() const;

    // The client's active player; null for none.
    Entity* ActivePlayer() const;
    WorldClient* Client() const { return client; }

private:
    WorldClient* client;
};
