/*
 * Judges a filled query without changing it. CanPurchase makes the whole decision and draws on the
 * smaller tests for price, exclusivity and prerequisites, which can also be asked alone. The
 * item's type steers it: inventory items are held to range and gold, glyphs to glyph points and
 * their prerequisite, and any other type counts as not affordable.
 */
#include "Game/Entity/Player/PurchaseItemQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

namespace
{
const IItemDef* PurchaseItemDefOf(const Entity* proxyItem)
{
    return proxyItem != nullptr && proxyItem->IItem() != nullptr ? proxyItem->IItem()->Def() : nullptr;
}
} // namespace

bool PurchaseItemQuery::IgnoresRestrictions() const
{
    const World* world = player != nullptr ? player->World() : nullptr;
    return world != nullptr && world->GetDebugWorldState().ignorePurchaseRestrictions;
}

bool PurchaseItemQuery::CanAfford() const
{
    if (IgnoresRestrictions())
        return true;
    const World* world = player != nullptr ? player->World() : nullptr;
    if (world != nullptr && world->GetScript() != nullptr && world->GetScript()->IgnoreCostsWhenPurchasingItems(player))
        return true;
    return cost.price.GetGold() <= cost.gold.GetGold();
}

bool PurchaseItemQuery::ArePrerequisitesMet() const
{
    const IItemDef* def = PurchaseItemDefOf(proxyItem);
    if (def == nullptr)
        return false;
    // An inventory item needs its missing list empty, while for a glyph one owned prerequisite is
    // enough, and a glyph that lists none passes.
    if (def->itemType == ItemType::Inventory)
        return prerequisites.missingPrerequisites.IsEmpty();
    if (def->itemType == ItemType::Glyph)
        return !(prerequisites.ownedPrerequisites.IsEmpty() && def->itemPrerequisites.ids.Count() > 0);
    return false;
}

bool PurchaseItemQuery::IsExclusivityMet() const
{
    const IItemDef* def = PurchaseItemDefOf(proxyItem);
    if (def != nullptr && def->itemType == ItemType::Inventory)
        return exclusivity.conflictingExclusivityType == -1;
    return true;
}

bool PurchaseItemQuery::CanPurchase(bool ignoreCosts, bool ignoreSlot) const
{
    const IItemDef* def = PurchaseItemDefOf(proxyItem);
    if (player == nullptr || def == nullptr)
        return false;
    const bool consumes = !prerequisites.ownedPrerequisites.IsEmpty() || prerequisites.ownsPartOfMissingPrerequisite;
    bool inRange = shopRange.IsInRange();
    bool affordable = false;
    if (def->itemType == ItemType::Glyph)
    {
        // A glyph is bought at any distance from the shop, and ignoreCosts does not waive its
        // points.
        inRange = true;
        affordable = glyphCost.glyphPointCost <= glyphCost.unspentGlyphPoints;
    }
    else if (def->itemType == ItemType::Inventory)
    {
        affordable = ignoreCosts || CanAfford();
    }
    // Stands outside the debug switch: a needed slot is required even when the other restrictions
    // are lifted.
    if (needSlot && slotIndex == -1 && !consumes && !ignoreSlot)
        return false;
    if (!IgnoresRestrictions())
    {
        if (def->itemType == ItemType::Inventory && def->gainType != ItemGainType::Purchase)
            return false;
        // A maximum of 0 or less sets no limit; with a maximum of 1, owning one already refuses
        // the purchase.
        if (def->maxOwnedCount > 0 && alreadyOwnedCount >= def->maxOwnedCount)
            return false;
        if (!IsExclusivityMet() || !inRange || !affordable)
            return false;
    }
    // Only glyphs are held to their prerequisites here, even under the debug switch; an inventory
    // item can be bought with some still missing.
    if (def->itemType == ItemType::Glyph)
        return ArePrerequisitesMet() && !hasBlockingGlyph;
    return true;
}
