// The items the shop lists and their order. In the HUD they come from the item constants'
// "scriptItems" of the loaded game mode's script type, and only while the client world's state is
// valid; in the front end from the Skirmish entry of "frontEndItems". Only inventory items are
// listed. A search text (matched by ItemSearch, which folds ASCII letters only, so the text is
// handed over as typed and the names of other languages keep their letters) ignores the trait
// filter; without one an item must list the selected trait. Items of the Debug trait show only
// while the world's debug state includes them. The order is ascending on the selected trait's
// value, the cost with components, the tier (the first and third only without a search text),
// the name without regard to ASCII case and last the definition index, so that it is the same
// on every run; the sort toggle reverses all of it. An item a list names twice is listed twice.
// Nothing is cached between rebuilds. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/ShopWindow/ShopCatalogueEntry.h"
#include "Game/Window/Hud/ShopWindow/ShopItemSortContext.h"

#include <cstdint>

class Entity;
class EntityDefIdList;
class World;

class ShopCatalogue
{
public:
    // Characters of the search text, its terminator included.
    static constexpr int32_t kSearchTextCapacity = 256;

    ShopCatalogue();

    // Back to no trait and no search text; the sort order stays.
    void Reset();

    // The search text, as typed (cut at the capacity); a text that is not empty ends the trait
    // filter.
    void SetSearchText(const char* utf8);
    void ClearSearchText() { searchText[0] = '\0'; }
    const char* SearchText() const { return searchText; }
    // The trait filter's trait, -1 for none; a trait ends the search text.
    void SelectTrait(int32_t trait);
    int32_t SelectedTrait() const { return selectedTrait; }
    void ToggleSortOrder() { sortReversed = !sortReversed; }
    bool IsSortReversed() const { return sortReversed; }

    // The items to list now, in order, replacing entries. world: the client world (null for none;
    // in the HUD no world lists nothing, in the front end no world shows no Debug item).
    void Collect(ShopWindowContext context, const World* world, DynamicVector<ShopCatalogueEntry>& entries) const;

    // Whether the item is listed under the current search text and trait; item must be given.
    bool PassesFilter(const Entity* item, const World* world) const;
    ShopItemSortContext SortContext() const;
    // Whether a goes before b; the same definition twice goes neither way.
    static bool ComesBefore(const ShopCatalogueEntry& a, const ShopCatalogueEntry& b,
                            const ShopItemSortContext& context);

private:
    // The list the context takes its items from; null, after a report for a script type outside
    // the table, or without a valid world state in the HUD.
    static const EntityDefIdList* SourceList(ShopWindowContext context, const World* world);

    int32_t selectedTrait = -1;
    char searchText[kSearchTextCapacity] = {};
    bool sortReversed = false;
};
