// The card of an item, for the item bar, the shop, the hero bar, the glyph and gear pages, the
// quest rewards and the gear good card. The item is a live one (its owner and the owner's hero
// known, so its value lines are computed for that hero) or a definition's proxy (shop entries,
// rewards, goods). After the title, up to eleven sections in a fixed order: glyph upgrades,
// prices, stack limit, glyph type, description, item modifier values, gear ability modifiers, the
// item's ability, a disabled-glyph tag, the item's tags and its lore. A value on the caller's
// stack; allocates nothing.
#pragma once

#include <cstdint>

class Entity;
class EntityList;
class GameInfoCardRenderer;
class ItemGearAbilityModifier;
class PlayerItemsGearActionValueCache;
class WorldActionInfoCardSection;
template <typename T>
class DynamicVector;

class GameInfoCardItemRenderer
{
public:
    explicit GameInfoCardItemRenderer(GameInfoCardRenderer& renderer);
    GameInfoCardItemRenderer(const GameInfoCardItemRenderer&) = delete;
    GameInfoCardItemRenderer& operator=(const GameInfoCardItemRenderer&) = delete;

    // Each asserts its argument and changes nothing when that fails.
    // A live item at its level, with its player and that player's hero.
    void SetWorldItem(Entity* item);
    // A proxy at its definition's default level.
    void SetItem(Entity* item);
    // A proxy at a level of the caller's (a quest's reward at the quest's level).
    void SetItem(Entity* item, int32_t level);
    // For a glyph: the player's glyph items, whose chain leads to this one (not owned; must outlive
    // the rendering). A proxy takes its level from them.
    void SetItemLevel(const EntityList* glyphs);
    void Render();
    void RenderBody();

    Entity* Item() const { return item; }
    int32_t ItemLevel() const { return itemLevel; }

    // Owner of a live item; a caller may set it for a proxy (the shop sets the local player).
    Entity* ownerPlayer = nullptr;
    // Value lines are computed for it when set.
    Entity* hero = nullptr;
    bool isLoreAllowed = false;
    bool showPurchasePrice = false;
    bool showSellPrice = false;
    // A glyph that is not enabled gets the disabled tag.
    bool isGlyphEnabled = false;

private:
    void AddGlyphUpgrades();
    void AddPrices();
    void AddStackLimit();
    void AddGlyphType();
    void AddDescription();
    void AddItemModifiers();
    void AddGearAbilityModifiers();
    void AddGearModifierEntries(const ItemGearAbilityModifier& modifier,
                                const DynamicVector<WorldActionInfoCardSection>& entries,
                                const PlayerItemsGearActionValueCache& gearValues);
    void AddAbility();
    void AddGlyphDisabled();
    void AddTags();
    void AddLore();

    GameInfoCardRenderer& renderer;
    Entity* item = nullptr;
    const EntityList* allGlyphs = nullptr;
    int32_t itemLevel = -1;
};
