#include "Game/Entity/Item/ItemSearch.h"

#include "Core/String/StringIdList.h"
#include "Core/String/StringLib.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemTraitCategory.h"
#include "Game/World/WorldConst.h"

namespace
{
// ASCII letters lower-cased, cut to the capacity; other bytes stay as they are.
void LowerCopy(const char* text, char (&out)[ItemSearch::kTextCapacity])
{
    int i = 0;
    for (; text != nullptr && text[i] != '\0' && i < ItemSearch::kTextCapacity - 1; ++i)
        out[i] = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    out[i] = '\0';
}

bool Contains(const char* candidate, const char* lowerSearch)
{
    char lower[ItemSearch::kTextCapacity];
    LowerCopy(candidate, lower);
    return StringFind(lower, lowerSearch) != nullptr;
}

bool AnyContains(const StringIdList& list, const char* lowerSearch)
{
    for (const StringId& id : list.stringIds)
    {
        if (Contains(id.GetText(), lowerSearch))
            return true;
    }
    return false;
}
} // namespace

bool ItemSearch::MatchesSearchText(const Entity* item, const char* searchText)
{
    if (searchText == nullptr || searchText[0] == '\0')
        return true;
    if (item == nullptr || item->IItem() == nullptr)
        return false;
    char lowerSearch[kTextCapacity];
    LowerCopy(searchText, lowerSearch);
    const IItemDef& def = *item->IItem()->Def();
    if (Contains(def.name.GetText(), lowerSearch))
        return true;
    if (g_worldConst == nullptr)
        return false;
    const ItemConstData& constants = g_worldConst->item;
    for (const ItemShopSortTrait& trait : def.itemShopSortTraits)
    {
        if (trait.itemTrait == ItemTrait::Invalid)
            continue;
        const int32_t group = ItemTraitCategory(trait.itemTrait);
        if (group >= 0 && AnyContains(constants.itemTraitGroupStrings[group], lowerSearch))
            return true;
        if (AnyContains(constants.itemTraitStrings[static_cast<int32_t>(trait.itemTrait)], lowerSearch))
            return true;
    }
    for (ItemSearchTrait trait : def.itemSearchTraits)
    {
        if (trait != ItemSearchTrait::Invalid &&
            AnyContains(constants.itemSearchTraitStrings[static_cast<int32_t>(trait)], lowerSearch))
            return true;
    }
    return false;
}
