// A player's recent purchases and sales, newest first, so that the newest one still undoable can
// be taken back while the hero stays near the shop. Leaving the shop's range (seen once a second
// while something can be undone) or the hero taking damage clears it; the world's pass clears it
// the tick the flag is set.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Player/PlayerShopTransaction.h"

#include <cstdint>

class Entity;

class PlayerShopTransactionHistory : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxTransactions = 20;

    explicit PlayerShopTransactionHistory(Entity* thisEntity);
    PlayerShopTransactionHistory(const PlayerShopTransactionHistory&) = delete;
    PlayerShopTransactionHistory& operator=(const PlayerShopTransactionHistory&) = delete;

    // "shopTransactionCount" with its "shopTransactions" records (the newest first),
    // "wasInRangeOfShop", "shouldClearTransactions".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The transactions' checksums by index, plus the two flags.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return historySum; }

    // A default transaction at index 0; the oldest makes room when the history is full.
    PlayerShopTransaction& NewTransaction();
    bool HasUndoableTransaction() const;
    // Discards the newer transactions that cannot be undone and undoes the newest that can, if any.
    void UndoLastTransaction();
    // The once-a-second range rule of the world's pass: leaving the shop's range after having been
    // in it asks for the history to be cleared. Only looked at while something can be undone.
    void UpdateShopRange();
    // Clears the history when something asked for it.
    void UpdateClearRequest();
    void RequestClear()
    {
        shouldClearTransactions = true;
        historySum.MarkChanged();
    }
    // Every transaction goes; the range memory stays.
    void Clear();

    const FixedVector<PlayerShopTransaction, kMaxTransactions>& Transactions() const { return transactions; }
    bool WasInRangeOfShop() const { return wasInRangeOfShop; }
    bool ShouldClearTransactions() const { return shouldClearTransactions; }

private:
    void RemoveNewest();

    Entity* thisEntity;
    FixedVector<PlayerShopTransaction, kMaxTransactions> transactions;
    bool wasInRangeOfShop = false;
    bool shouldClearTransactions = false;
    // Marked wherever a transaction or a flag is written.
    PartKeptChecksum historySum;

    template <typename Io>
    void Visit(Io& io);
};
