/*
 * Records one shop deal and judges whether it can be taken back. AddItemLost and SetItemGained
 * refuse incomplete input, yet CanUndo checks the entries again, since a record can also come from
 * an archive or still hold its defaults. isPurchase picks the test: a purchase is judged by its
 * gained item, a sale by having given something up.
 */
#include "Game/Entity/Player/PlayerShopTransaction.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerShopTransaction)

template <typename Io>
void PlayerShopTransaction::Visit(Io& io)
{
    io.Object("itemGained", itemGained);
    io.List("itemsLostCount", "itemLost", itemsLost);
    io.Field("assetsDelta", assetsDelta);
    // Relies on itemGained having been read above; writing leaves the flag alone.
    if (io.IsReading())
        isPurchase = itemGained.proxyItem != nullptr;
}

void PlayerShopTransaction::GetChecksum(int32_t& checksum) const
{
    int32_t gained = 0;
    itemGained.GetChecksum(gained);
    int32_t assets = 0;
    assetsDelta.GetChecksum(assets);
    // Summed as unsigned, because unsigned addition wraps where signed overflow would be
    // undefined.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(gained) + ComputeContainerChecksum(itemsLost) +
                                    static_cast<uint32_t>(assets));
}

void PlayerShopTransaction::AddItemLost(Entity* proxyItem, int32_t slotIndex)
{
    if (!ASSERT_AS(proxyItem != nullptr && slotIndex != -1, "proxyItem != NULL && slotIndex != -1"))
        return;
    if (!ASSERT_AS(itemsLost.CanPushBack(), "_itemsLost.CanPushBack()"))
        return;
    // An entry stands for a single unit, so giving up two of the same item takes two of the six
    // entries.
    itemsLost.PushBack(PlayerShopTransactionItem(proxyItem, 1, slotIndex));
}

void PlayerShopTransaction::SetItemGained(Entity* proxyItem, int32_t stackCount, int32_t slotIndex)
{
    if (!ASSERT_AS(proxyItem != nullptr && slotIndex != -1 && stackCount > 0,
                   "proxyItem != NULL && slotIndex != -1 && itemCount > 0"))
        return;
    itemGained = PlayerShopTransactionItem(proxyItem, stackCount, slotIndex);
}

bool PlayerShopTransaction::CanUndo(const Entity* player) const
{
    bool gainedOk = true;
    if (isPurchase)
    {
        gainedOk = itemGained.proxyItem != nullptr && itemGained.stackCount > 0 && itemGained.slotIndex != -1 &&
                   player != nullptr && player->IPlayer() != nullptr &&
                   player->IPlayer()->items.IsItemInSlot(itemGained.slotIndex, itemGained.proxyItem);
    }
    // A purchase may have consumed nothing, so an empty list passes for it but fails for a sale.
    bool lostOk = isPurchase || itemsLost.Count() > 0;
    for (const PlayerShopTransactionItem& lost : itemsLost)
    {
        if (lost.proxyItem == nullptr || lost.stackCount < 1 || lost.slotIndex == -1)
        {
            lostOk = false;
            break;
        }
    }
    return gainedOk && lostOk;
}

void PlayerShopTransaction::Reset()
{
    for (PlayerShopTransactionItem& lost : itemsLost)
        lost.Reset();
    itemsLost.Clear();
    itemGained.Reset();
    isPurchase = true;
    assetsDelta.Clear();
}
