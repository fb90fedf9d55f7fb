/*
 * Turns a list of definition ids from the world constants into filtered, sorted entries. Collect
 * picks the source list, resolves each id to its proxy item, drops what PassesFilter rejects and
 * sorts the rest with ComesBefore. The search text and the trait exclude each other: setting
 * either one clears the other, and SortContext passes the result on to the sort.
 */
#include "Game/Window/Hud/ShopWindow/ShopCatalogue.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemSearch.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldGameMode.h"

#include <algorithm>

namespace
{
// Dereferences without a check, so an entry must hold an item with an item component. Collect
// ensures this by adding only what PassesFilter accepts.
const IItemDef& ItemDefOf(const ShopCatalogueEntry& entry)
{
    return *entry.item->IItem()->Def();
}

bool IsDebugItemShown(const World* world)
{
    return world != nullptr && world->GetDebugWorldState().includeDebugShopItems;
}

// The base order, ascending on every key; 0 when a and b are the same definition.
int32_t CompareAscending(const ShopCatalogueEntry& a, const ShopCatalogueEntry& b, const ShopItemSortContext& context)
{
    const IItemDef& defA = ItemDefOf(a);
    const IItemDef& defB = ItemDefOf(b);
    // Each key decides only when all earlier ones tie. With trait values 10 and 10 and costs 300
    // and 450, the trait says nothing and the cost returns -1.
    if (context.trait != -1 && context.useTraitAndTier)
    {
        const WorldActionParams params;
        const float valueA = defA.ShopSortValue(static_cast<ItemTrait>(context.trait), params);
        const float valueB = defB.ShopSortValue(static_cast<ItemTrait>(context.trait), params);
        if (valueA != valueB)
            return valueA < valueB ? -1 : 1;
    }
    const float costA = defA.TotalPrice().GetGold();
    const float costB = defB.TotalPrice().GetGold();
    if (costA != costB)
        return costA < costB ? -1 : 1;
    if (context.useTraitAndTier && defA.tier != defB.tier)
        return static_cast<int32_t>(defA.tier) < static_cast<int32_t>(defB.tier) ? -1 : 1;
    // The result is passed on as it is, so callers may rely only on its sign, not on -1 or 1.
    const int32_t names = StringCompareNoCase(defA.name.GetText(), defB.name.GetText());
    if (names != 0)
        return names;
    // Two items of one name still keep one order on every run, by their definitions.
    if (a.defIndex != b.defIndex)
        return a.defIndex < b.defIndex ? -1 : 1;
    return 0;
}
} // namespace

ShopCatalogue::ShopCatalogue()
{
    Reset();
}

void ShopCatalogue::Reset()
{
    selectedTrait = -1;
    searchText[0] = '\0';
}

// A null text counts as empty. Emptying the text leaves the trait alone, so only a real search
// ends the trait filter.
void ShopCatalogue::SetSearchText(const char* utf8)
{
    const int32_t error = StringCopy(searchText, sizeof(searchText), utf8 != nullptr ? utf8 : "");
    if (error != 0)
        REPORT_ERROR("StringCopy failed. %d", error);
    if (searchText[0] != '\0')
        selectedTrait = -1;
}

// A trait of -1 removes the filter but keeps a search text that is in force.
void ShopCatalogue::SelectTrait(int32_t trait)
{
    selectedTrait = trait;
    if (trait != -1)
        ClearSearchText();
}

ShopItemSortContext ShopCatalogue::SortContext() const
{
    ShopItemSortContext context;
    context.trait = selectedTrait;
    context.useTraitAndTier = searchText[0] == '\0';
    context.reversed = sortReversed;
    return context;
}

// Reversal tests for a positive order rather than negating the result. For an order of 0 both
// directions give false, as the strict ordering of std::stable_sort demands; a negated test would
// put each of two equal entries before the other.
bool ShopCatalogue::ComesBefore(const ShopCatalogueEntry& a, const ShopCatalogueEntry& b,
                                const ShopItemSortContext& context)
{
    const int32_t order = CompareAscending(a, b, context);
    return context.reversed ? order > 0 : order < 0;
}

bool ShopCatalogue::PassesFilter(const Entity* item, const World* world) const
{
    if (!ASSERT_AS(item != nullptr, "newItem != NULL"))
        return false;
    if (item->IItem() == nullptr || item->IItem()->Def()->itemType != ItemType::Inventory)
        return false;
    const IItemDef& def = *item->IItem()->Def();
    // The trait is looked at only when there is no search text, so a search covers the items of
    // every trait.
    if (searchText[0] != '\0')
    {
        if (!ItemSearch::MatchesSearchText(item, searchText))
            return false;
    }
    else if (selectedTrait != -1 && !def.HasShopSortTrait(static_cast<ItemTrait>(selectedTrait)))
    {
        return false;
    }
    // This test comes last and applies to both branches, so a search cannot bring up a Debug item
    // while they are hidden.
    return !def.HasShopSortTrait(ItemTrait::Debug) || IsDebugItemShown(world);
}

const EntityDefIdList* ShopCatalogue::SourceList(ShopWindowContext context, const World* world)
{
    if (g_worldConst == nullptr)
        return nullptr;
    const ScriptEntityDefIdLists* lists = &g_worldConst->item.frontEndItems;
    WorldScriptType scriptType = WorldScriptType::Skirmish;
    if (context == ShopWindowContext::Hud)
    {
        // The state is tested before the game mode is read, and the mode before its script type is
        // used.
        if (world == nullptr || !world->IsStateValid() || world->GetLoadedGameMode() == nullptr)
            return nullptr;
        lists = &g_worldConst->item.scriptItems;
        scriptType = world->GetLoadedGameMode()->scriptType;
    }
    const int32_t index = static_cast<int32_t>(scriptType);
    // The script type indexes a table, so its range is checked before the access.
    if (!ASSERT_AS(ScriptEntityDefIdLists::IsIndexValid(index), "IsIndexValid(i)"))
        return nullptr;
    // The pointer leads into the world constants and owns nothing; Collect uses it at once and
    // does not keep it.
    return &(*lists)[index].normalEntities;
}

void ShopCatalogue::Collect(ShopWindowContext context, const World* world,
                            DynamicVector<ShopCatalogueEntry>& entries) const
{
    // Clearing comes first, so a missing source list leaves an empty result instead of the
    // previous entries.
    entries.Clear();
    const EntityDefIdList* source = SourceList(context, world);
    if (source == nullptr)
        return;
    for (const EntityDefId& id : source->ids)
    {
        // A name of no definition is reported here and left out.
        const int32_t defIndex = id.Index();
        if (defIndex < 0)
            continue;
        Entity* item = id.GetProxyItem();
        if (item == nullptr || !PassesFilter(item, world))
            continue;
        ShopCatalogueEntry& entry = entries.PushBack();
        entry.item = item;
        entry.defIndex = defIndex;
    }
    // One context is taken for the whole sort, so every comparison follows the same rules.
    const ShopItemSortContext sortContext = SortContext();
    // Entries of the same definition compare as equal, and the stable sort keeps them in list
    // order.
    std::stable_sort(entries.Begin(), entries.End(),
                     [&sortContext](const ShopCatalogueEntry& a, const ShopCatalogueEntry& b) {
                         return ComesBefore(a, b, sortContext);
                     });
}
