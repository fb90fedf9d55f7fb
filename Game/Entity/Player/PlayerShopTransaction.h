// One purchase or sale of a player: the item it gained, the items it gave up (the prerequisites a
// purchase consumed, the unit a sale gave away) and the gold that moved. Undoing it moves them all
// back.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/PlayerShopTransactionItem.h"

#include <cstdint>

class Entity;

class PlayerShopTransaction : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxItemsLost = 6;

    // "itemGained", "itemsLostCount" with its "itemLost" records, "assetsDelta". Whether it was a
    // purchase is not archived: a read transaction is a purchase exactly when it gained an item,
    // which every recorded purchase does, so a sale read from a state stays a sale.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The gained entry's, the lost entries' (by index) and the gold's checksums.
    void GetChecksum(int32_t& checksum) const override;

    // One unit of proxy given up from slotIndex; a missing proxy or slot, or a full list, is
    // reported and records nothing.
    void AddItemLost(Entity* proxyItem, int32_t slotIndex);
    // What a purchase added: stackCount stacks of proxy into slotIndex; a missing proxy or slot, or
    // fewer than one stack, is reported and records nothing.
    void SetItemGained(Entity* proxyItem, int32_t stackCount, int32_t slotIndex);
    // Whether player can still take it back: a purchase's item is still in its slot, every lost
    // entry is complete and a sale gave something up.
    bool CanUndo(const Entity* player) const;
    // Back to a default purchase of nothing.
    void Reset();

    PlayerShopTransactionItem itemGained;
    FixedVector<PlayerShopTransactionItem, kMaxItemsLost> itemsLost;
    bool isPurchase = true;
    // Purchase: the price paid; sale: the refund received.
    Assets assetsDelta;

private:
    template <typename Io>
    void Visit(Io& io);
};
