/*
 * Keeps a player's shop deals newest first and undoes them from the front. NewTransaction inserts
 * at index 0, and UndoLastTransaction works there until one deal is undone. Leaving shop range
 * only sets a request, which UpdateClearRequest carries out when it next runs. The checksum is
 * cached in historySum, so a change to archived state has to mark it.
 */
#include "Game/Entity/Player/PlayerShopTransactionHistory.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"

PlayerShopTransactionHistory::PlayerShopTransactionHistory(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerShopTransactionHistory)

template <typename Io>
void PlayerShopTransactionHistory::Visit(Io& io)
{
    io.List("shopTransactionCount", "shopTransactions", transactions);
    io.Bool("wasInRangeOfShop", wasInRangeOfShop);
    io.Bool("shouldClearTransactions", shouldClearTransactions);
    // After a read the cached sum would still describe the old state; writing shares this Visit
    // and so marks it too.
    historySum.MarkChanged();
}

void PlayerShopTransactionHistory::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(historySum.Get([this] {
        return ComputeContainerChecksum(transactions) + ElementChecksum(wasInRangeOfShop) +
               ElementChecksum(shouldClearTransactions);
    }));
}

PlayerShopTransaction& PlayerShopTransactionHistory::NewTransaction()
{
    // A full list gives up its last entry, the oldest, to make room.
    if (!transactions.CanPushBack())
        transactions.PopBack();
    transactions.Insert(PlayerShopTransaction(), 0);
    // The caller fills the new transaction in before the next checksum.
    historySum.MarkChanged();
    return transactions[0];
}

bool PlayerShopTransactionHistory::HasUndoableTransaction() const
{
    for (const PlayerShopTransaction& transaction : transactions)
    {
        if (transaction.CanUndo(thisEntity))
            return true;
    }
    return false;
}

void PlayerShopTransactionHistory::UndoLastTransaction()
{
    // The loop below discards entries that cannot be undone, so without this check it could empty
    // the history and undo nothing.
    if (!HasUndoableTransaction())
        return;
    // The undo is handed the newest transaction to change.
    historySum.MarkChanged();
    bool isUndone = false;
    while (!isUndone && transactions.Count() > 0)
    {
        if (transactions[0].CanUndo(thisEntity))
        {
            // A refused undo (an item with nowhere to return) keeps the transaction: the history
            // stays as it was, and so do gold and items.
            if (!thisEntity->IPlayer()->items.UndoTransaction(transactions[0]))
                return;
            isUndone = true;
        }
        // Reached for undone and stale entries alike: with a stale one at 0 and a good one at 1,
        // the first pass drops the stale one and the second undoes the other.
        RemoveNewest();
    }
}

void PlayerShopTransactionHistory::UpdateShopRange()
{
    if (!HasUndoableTransaction())
        return;
    if (thisEntity->IPlayer()->items.CreateShopRangeQuery().IsInRange())
    {
        if (!wasInRangeOfShop)
            historySum.MarkChanged();
        wasInRangeOfShop = true;
    }
    else if (wasInRangeOfShop)
    {
        // Only a step from in range to out of range requests the clear, so a player not yet seen
        // in range triggers none.
        wasInRangeOfShop = false;
        shouldClearTransactions = true;
        historySum.MarkChanged();
    }
}

void PlayerShopTransactionHistory::UpdateClearRequest()
{
    if (shouldClearTransactions)
        Clear();
}

void PlayerShopTransactionHistory::Clear()
{
    for (PlayerShopTransaction& transaction : transactions)
        transaction.Reset();
    transactions.Clear();
    shouldClearTransactions = false;
    historySum.MarkChanged();
}

void PlayerShopTransactionHistory::RemoveNewest()
{
    transactions[0].Reset();
    transactions.Erase(transactions.Begin());
    historySum.MarkChanged();
}
