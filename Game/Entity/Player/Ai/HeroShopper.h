// The hero bot's shopping: the recommended glyph pair and glyph upgrades, the next item of the
// hero's item guide, buying it (or its components) when the player can, and making room for it
// by selling an item of the guide's first step that it is not built from. It works on the bot's
// own saving state, which the bot archives.
#pragma once

#include <cstdint>

class Entity;
class EntityDefId;
class EntityList;
class IUnitDef;
class PlayerItems;
class PurchaseItemQuery;

class HeroShopper
{
public:
    // player: the bot's player; hero: its hero. The three state fields belong to the bot.
    HeroShopper(Entity& player, Entity& hero, EntityDefId& nextItemToBuy, int32_t& itemGuideIndex,
                int32_t& glyphPairIndex);

    // Chooses the glyph pair once, then buys its glyphs and one glyph upgrade when the hero holds
    // glyph points.
    void BuyGlyphs();
    // In shop range: chooses the next item of the guide, then buys it, or makes room and buys
    // its components.
    void Shop();
    // The next item is chosen and the player could buy it at the shop now.
    bool CanBuyNextItem() const;

private:
    PlayerItems& Items() const;
    const IUnitDef* HeroDef() const;
    // The proxy of the item the bot saves for; null while it names no item definition.
    Entity* NextItem() const;
    // The purchase query with the free slot of the item's kind, -1 when there is none.
    PurchaseItemQuery Query(Entity* proxyItem, int32_t& slotIndex) const;
    bool CanBuy(Entity* proxyItem) const;
    // Buys the item when the shop's rules allow it at its cost; false, changing nothing, otherwise.
    bool TryBuy(Entity* proxyItem);
    // The glyph pair's index, drawn on first use; -1 while there is none.
    int32_t ChooseGlyphPair();
    void BuyGlyphUpgrade();
    void ChooseNextItem();
    void BuyNextItem();
    // Sells the first inventory item, in slot order, that the first guide step lists and the next
    // item is not built from; at most one.
    void MakeRoomFor(const Entity& nextItem);
    // Each component not served by an owned copy is bought, or else its own components are.
    void BuyComponents(const Entity& proxyItem, EntityList& ownedCopies, int32_t depth);
    // One element of a non-empty list, drawn from the world's stream when there is a choice;
    // null when the draw is not allowed now.
    Entity* DrawOne(const EntityList& list) const;

    Entity& player;
    Entity& hero;
    EntityDefId& nextItemToBuy;
    int32_t& itemGuideIndex;
    int32_t& glyphPairIndex;
};
