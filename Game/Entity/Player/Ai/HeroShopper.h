// The hero bot's shopping: the recommended glyph pair and glyph upgrades, the next item of the
// hero's item guide, buying it (or its components) when the player can, and making room for it
// by selling an item of the guide's first step that it is not built from. It works on the bot's
// own saving state, which the bot archives.
#pragma once

#include <cstdint>

class Entity;
class EntityDefId;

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
    // The next item is chosen and the player could buy it now.
    bool CanBuyNextItem() const;

private:
    Entity& player;
    Entity& hero;
    EntityDefId& nextItemToBuy;
    int32_t& itemGuideIndex;
    int32_t& glyphPairIndex;
};
