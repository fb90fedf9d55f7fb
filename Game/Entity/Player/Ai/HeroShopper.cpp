#include "Game/Entity/Player/Ai/HeroShopper.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemRecipePath.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Player/ShopRangeQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitItemGuide.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

namespace
{
const IItemDef* DefOf(const Entity* proxyItem)
{
    return proxyItem != nullptr && proxyItem->IItem() != nullptr ? proxyItem->IItem()->Def() : nullptr;
}

// How often the step lists the item's definition.
int32_t ListedCount(const UnitItemGuide& step, const Entity* proxyItem)
{
    int32_t count = 0;
    for (const EntityDefId& id : step.items)
        count += IItemDef::ProxyItemOf(id) == proxyItem ? 1 : 0;
    return count;
}

// Each owned copy serves one component, as the shop counts them.
bool TakeOne(EntityList& list, const Entity* proxyItem)
{
    for (EntityList::Iterator i = list.Begin(); i != list.End(); ++i)
    {
        if (*i == proxyItem)
        {
            list.Erase(i);
            return true;
        }
    }
    return false;
}

} // namespace

HeroShopper::HeroShopper(Entity& player, Entity& hero, EntityDefId& nextItemToBuy, int32_t& itemGuideIndex,
                         int32_t& glyphPairIndex)
    : player(player)
    , hero(hero)
    , nextItemToBuy(nextItemToBuy)
    , itemGuideIndex(itemGuideIndex)
    , glyphPairIndex(glyphPairIndex)
{
}

PlayerItems& HeroShopper::Items() const
{
    return player.IPlayer()->items;
}

const IUnitDef* HeroShopper::HeroDef() const
{
    return hero.IUnit() != nullptr ? hero.IUnit()->Def() : nullptr;
}

Entity* HeroShopper::NextItem() const
{
    return nextItemToBuy.IsValid() ? IItemDef::ProxyItemOf(nextItemToBuy) : nullptr;
}

PurchaseItemQuery HeroShopper::Query(Entity* proxyItem, int32_t& slotIndex) const
{
    slotIndex = Items().FindFreeSlot(proxyItem);
    return Items().CreatePurchaseQuery(proxyItem, slotIndex);
}

bool HeroShopper::CanBuy(Entity* proxyItem) const
{
    int32_t slotIndex = -1;
    // The bot keeps to the shop's own rules at cost, so it never buys what a player could not.
    return Query(proxyItem, slotIndex).CanPurchaseAtCost();
}

bool HeroShopper::TryBuy(Entity* proxyItem)
{
    int32_t slotIndex = -1;
    if (!Query(proxyItem, slotIndex).CanPurchaseAtCost())
        return false;
    return Items().PurchaseItem(proxyItem, slotIndex);
}

Entity* HeroShopper::DrawOne(const EntityList& list) const
{
    if (list.Count() == 1)
        return list.First();
    World* world = player.World();
    if (!ASSERT_AS(world != nullptr && world->IsRandModifiable(), "isRandModifiable"))
        return nullptr;
    return list.GetRandom(world->GetRandomStream());
}

int32_t HeroShopper::ChooseGlyphPair()
{
    const IUnitDef* def = HeroDef();
    const int32_t count = def != nullptr ? def->ai.recommendedGlyphPairs.Count() : 0;
    if (count == 0)
        return -1;
    // A restored state may name a pair that the hero's definition no longer has (or none that
    // could be): the pair is chosen again, as for a hero that never chose one.
    if (glyphPairIndex < -1 || glyphPairIndex >= count)
        glyphPairIndex = -1;
    if (glyphPairIndex == -1)
    {
        if (count == 1)
        {
            glyphPairIndex = 0;
        }
        else
        {
            World* world = player.World();
            if (!ASSERT_AS(world != nullptr && world->IsRandModifiable(), "isRandModifiable"))
                return -1;
            glyphPairIndex = world->GetRandomStream().IntInRange(0, count - 1);
        }
    }
    return glyphPairIndex;
}

void HeroShopper::BuyGlyphs()
{
    const int32_t pairIndex = ChooseGlyphPair();
    if (pairIndex == -1 || hero.IUnit()->experience.UnspentGlyphPoints() <= 0)
        return;
    const RecommendedGlyphPair& pair = HeroDef()->ai.recommendedGlyphPairs[pairIndex];
    for (const EntityDefId* glyph : {&pair.firstGlyph, &pair.secondGlyph})
    {
        Entity* proxy = glyph->IsValid() ? IItemDef::ProxyItemOf(*glyph) : nullptr;
        // A glyph counts as owned from its purchase on, also once an upgrade has replaced it.
        if (proxy != nullptr && !Items().proxyAllGlyphItems.Contains(proxy))
            TryBuy(proxy);
    }
    BuyGlyphUpgrade();
}

void HeroShopper::BuyGlyphUpgrade()
{
    EntityList owned;
    Items().glyphItems.GetItems(owned, true);
    EntityList upgradable;
    for (EntityList::ConstIterator i = owned.Begin(); i != owned.End(); ++i)
    {
        if (Items().CanPurchaseAnyFutureItem(*i))
            upgradable.PushBack(*i);
    }
    if (upgradable.IsEmpty())
        return;
    const IItemDef* glyph = DefOf(DrawOne(upgradable));
    if (glyph == nullptr)
        return;
    EntityList upgrades;
    for (const EntityDefId& id : glyph->futureItems.ids)
    {
        Entity* proxy = IItemDef::ProxyItemOf(id);
        if (proxy != nullptr && CanBuy(proxy))
            upgrades.PushBack(proxy);
    }
    if (upgrades.IsEmpty())
        return;
    Entity* upgrade = DrawOne(upgrades);
    if (upgrade != nullptr)
        TryBuy(upgrade);
}

void HeroShopper::Shop()
{
    World* world = player.World();
    if (world == nullptr || world->GetScript() == nullptr || !world->GetScript()->GetShopRangeQuery(&hero).IsInRange())
        return;
    ChooseNextItem();
    BuyNextItem();
}

void HeroShopper::ChooseNextItem()
{
    if (NextItem() != nullptr)
        return;
    const IUnitDef* def = HeroDef();
    if (def == nullptr || itemGuideIndex < 0 || itemGuideIndex >= def->items.itemGuides.Count())
        return;
    const UnitItemGuide& step = def->items.itemGuides[itemGuideIndex];
    bool hasCandidate = false;
    for (const EntityDefId& id : step.items)
    {
        Entity* proxy = IItemDef::ProxyItemOf(id);
        const IItemDef* itemDef = DefOf(proxy);
        // Consumables are used up, so owning them never completes a step.
        if (itemDef == nullptr || itemDef->isConsumable)
            continue;
        int32_t slotIndex = -1;
        const PurchaseItemQuery query = Query(proxy, slotIndex);
        if (query.alreadyOwnedCount >= ListedCount(step, proxy))
            continue;
        hasCandidate = true;
        // Gold and a free slot come later: the bot saves for the item and makes room for it.
        if (query.CanPurchase(true, true))
        {
            nextItemToBuy = id;
            return;
        }
    }
    if (!hasCandidate)
        ++itemGuideIndex;
}

void HeroShopper::BuyNextItem()
{
    Entity* next = NextItem();
    if (next == nullptr)
        return;
    int32_t slotIndex = -1;
    const PurchaseItemQuery query = Query(next, slotIndex);
    if (query.CanPurchaseAtCost() && Items().PurchaseItem(next, slotIndex))
    {
        nextItemToBuy.Clear();
        return;
    }
    // Also when the purchase would free a slot by using up components: the components bought
    // next need slots of their own.
    if (slotIndex == -1)
        MakeRoomFor(*next);
    EntityList owned;
    Items().inventoryItems.GetItems(owned, true);
    BuyComponents(*next, owned, 0);
}

void HeroShopper::MakeRoomFor(const Entity& nextItem)
{
    const IUnitDef* def = HeroDef();
    const IItemDef* nextDef = DefOf(&nextItem);
    // While the first step is still being bought, selling one of its items to buy another would
    // go round for ever, losing gold on every sale.
    if (def == nullptr || nextDef == nullptr || def->items.itemGuides.Count() == 0 || itemGuideIndex == 0)
        return;
    const UnitItemGuide& firstStep = def->items.itemGuides[0];
    for (int32_t slot = 0; slot < PlayerItems::kInventorySlotCount; ++slot)
    {
        Entity* item = Items().inventoryItems.ItemAt(slot);
        if (item == nullptr)
            continue;
        const Entity* proxy = item->Def()->proxyEntity;
        if (ListedCount(firstStep, proxy) == 0 || nextDef->HasPrerequisite(proxy, true))
            continue;
        if (Items().CreateSellQuery(item).CanSell())
        {
            Items().SellItem(item, false);
            return;
        }
    }
}

void HeroShopper::BuyComponents(const Entity& proxyItem, EntityList& ownedCopies, int32_t depth)
{
    const IItemDef* def = DefOf(&proxyItem);
    // A recipe cycle, which validation reports, ends the walk.
    if (def == nullptr || depth >= ItemRecipePath::kMaxDepth)
        return;
    for (const EntityDefId& id : def->itemPrerequisites.ids)
    {
        Entity* component = IItemDef::ProxyItemOf(id);
        if (component == nullptr || TakeOne(ownedCopies, component))
            continue;
        if (!TryBuy(component))
            BuyComponents(*component, ownedCopies, depth + 1);
    }
}

bool HeroShopper::CanBuyNextItem() const
{
    Entity* next = NextItem();
    if (next == nullptr)
        return false;
    int32_t slotIndex = -1;
    PurchaseItemQuery query = Query(next, slotIndex);
    // Asked away from the shop, where the bot decides whether to go home and buy: the shop's
    // range would answer no there every time.
    query.shopRange.ignoreRange = true;
    return query.CanPurchaseAtCost();
}
