/*
 * Compares the typed text with the definition's name, then with the constants' strings for its
 * shop traits and its search traits, and stops at the first hit. The name can match without the
 * world constants; the trait strings cannot.
 */
#include "Game/Entity/Item/ItemSearch.h"

#include "Core/String/SearchText.h"
#include "Core/String/StringIdList.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemTraitCategory.h"
#include "Game/World/WorldConst.h"

bool ItemSearch::MatchesSearchText(const Entity* item, const char* searchText)
{
    const SearchText search(searchText);
    // Tested before the item, so an empty text matches even a null item.
    if (search.IsEmpty())
        return true;
    if (item == nullptr || item->IItem() == nullptr)
        return false;
    const IItemDef& def = *item->IItem()->Def();
    if (search.IsIn(def.name.GetText()))
        return true;
    if (g_worldConst == nullptr)
        return false;
    const ItemConstData& constants = g_worldConst->item;
    for (const ItemShopSortTrait& trait : def.itemShopSortTraits)
    {
        // Invalid entries are skipped before the trait's value serves as an index.
        if (trait.itemTrait == ItemTrait::Invalid)
            continue;
        const int32_t group = ItemTraitCategory(trait.itemTrait);
        if (group >= 0 && search.IsInAny(constants.itemTraitGroupStrings[group]))
            return true;
        if (search.IsInAny(constants.itemTraitStrings[static_cast<int32_t>(trait.itemTrait)]))
            return true;
    }
    for (ItemSearchTrait trait : def.itemSearchTraits)
    {
        if (trait != ItemSearchTrait::Invalid &&
            search.IsInAny(constants.itemSearchTraitStrings[static_cast<int32_t>(trait)]))
            return true;
    }
    return false;
}
