// Everything the shop's rules need to judge one purchase: the buyer, the item on sale and the
// slot it would take, what the buyer owns of it, the shop range, the price against the gold (or
// the glyph points), the recipe's owned and missing prerequisites and a conflicting exclusivity.
// PlayerItems::CreatePurchaseQuery fills it; CanPurchase decides.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/ShopRangeQuery.h"

#include <cstdint>

class Entity;

class PurchaseItemQuery
{
public:
    struct CostQuery
    {
        Entity* buyer = nullptr;
        Assets price;
        Assets gold;
    };
    struct GlyphCostQuery
    {
        Entity* hero = nullptr;
        int32_t glyphPointCost = 0;
        int32_t unspentGlyphPoints = 0;
        bool glyphPointsEnabled = true;
    };
    struct PrerequisitesQuery
    {
        Entity* proxyItem = nullptr;
        EntityList ownedPrerequisites;
        EntityList missingPrerequisites;
        bool ownsPartOfMissingPrerequisite = false;
    };
    struct ExclusivityQuery
    {
        Entity* proxyItem = nullptr;
        // An ItemExclusivityType value; -1 for none.
        int32_t conflictingExclusivityType = -1;
    };

    // The rules in their order: a slot unless a prerequisite frees one (or the slot is waived),
    // then, unless the debug switch lifts every restriction, the gain type, the owned maximum,
    // exclusivity, range and price; a glyph needs its prerequisite and no glyph in use.
    bool CanPurchase(bool ignoreCosts, bool ignoreSlot) const;
    // Costs judged and no slot waiver.
    bool CanPurchaseAtCost() const { return CanPurchase(false, false); }
    // The debug switch or the game mode waives costs, else the price is at most the gold.
    bool CanAfford() const;
    bool ArePrerequisitesMet() const;
    bool IsExclusivityMet() const;

    Entity* player = nullptr;
    Entity* proxyItem = nullptr;
    // False only for a stackable item the player holds already.
    bool needSlot = true;
    // Inventory: units owned (stacks of a stackable item); glyph: 1 once owned.
    int32_t alreadyOwnedCount = -1;
    int32_t slotIndex = -1;
    // Glyph: an owned prerequisite glyph's ability is in use.
    bool hasBlockingGlyph = false;
    ShopRangeQuery shopRange;
    CostQuery cost;
    GlyphCostQuery glyphCost;
    PrerequisitesQuery prerequisites;
    ExclusivityQuery exclusivity;

private:
    bool IgnoresRestrictions() const;
};
