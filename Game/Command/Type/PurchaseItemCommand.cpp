/*
 * Resolves the issuing player and the item's proxy into a PurchaseItemJob, then lets the job's
 * query decide whether the purchase goes through. A refusal of a valid job leaves one line in the
 * world's event log.
 */
#include "Game/Command/Type/PurchaseItemCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/PurchaseItemJob.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

#include <cstdio>

namespace
{
const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

// The query's proxy item is dereferenced without a test, so it has to be set before this is
// called.
void LogFailedPurchase(World& world, const PurchaseItemQuery& query)
{
    const IItemDef* def = IItemDef::FromDef(query.proxyItem->Def());
    char price[64];
    char gold[64];
    std::snprintf(price, sizeof(price), "%f", static_cast<double>(query.cost.price.GetGold()));
    std::snprintf(gold, sizeof(gold), "%f", static_cast<double>(query.cost.gold.GetGold()));
    world.LogEvent("Purchase failed { NeedSlot:%s , AlreadyOwnedCount:%d , Own:%d(%s) , Slot:%d , InRange:%s , "
                   "Price:%s , Assets:%s , ArePreMet:%s",
                   BoolText(query.needSlot), query.alreadyOwnedCount, def->maxOwnedCount,
                   BoolText(query.IsExclusivityMet()), query.slotIndex, BoolText(query.shopRange.IsInRange()), price,
                   gold, BoolText(query.ArePrerequisitesMet()));
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PurchaseItemCommand)

template <typename Io>
void PurchaseItemCommand::Visit(Io& io)
{
    // Read and Write both pass through here, so the order of these calls is the archive layout.
    io.LabelledValue("playerId", playerId);
    io.LabelledValue("itemDefId", itemDefId);
    io.Int("itemSlotIndex", itemSlotIndex);
}

void PurchaseItemCommand::Execute(World& world, int32_t playerIndex)
{
    PurchaseItemJob job;
    job.player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    job.proxyItem = IItemDef::ProxyItemOf(itemDefId);
    job.slotIndex = itemSlotIndex;
    // An invalid job ends without a log line.
    if (!job.IsJobValid())
        return;
    // The log gets a freshly built query; nothing has been bought in between.
    if (job.BuildQuery().CanPurchaseAtCost())
        job.Execute();
    else
        LogFailedPurchase(world, job.BuildQuery());
}
