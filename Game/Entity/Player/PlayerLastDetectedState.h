// What the client's local player last saw of another player's hero: a snapshot of the hero's
// level, attributes, inventory, glyphs and quest participation, taken at most once a second
// while the active player's side sees the hero. The HUD and info cards show it instead of the
// live values, so a player learns no more about an enemy than the team has seen. Client worlds
// only; never archived, never in a checksum.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class Entity;

class PlayerLastDetectedState
{
public:
    static constexpr int32_t kInventoryCount = 8;
    static constexpr int32_t kGlyphCount = 2;
    static constexpr float kSnapshotInterval = 1.0f;

    // One item of the player's inventory, in slot order.
    struct InventoryItem
    {
        Entity* proxy = nullptr;
        bool isConsumable = false;
    };
    // One glyph item of the player, in slot order.
    struct GlyphItem
    {
        Entity* proxy = nullptr;
        int32_t level = -1;
    };

    explicit PlayerLastDetectedState(Entity* thisEntity);

    // Each client update, for a player other than the active one: a snapshot when the hero is
    // seen and the last one is a second old or more.
    void Update();
    // When the client's active player changes: nothing seen.
    void Reset();
    void TakeSnapshot();

    // The bar's layout: non-consumables from the first place on, consumables from the place
    // 8 - consumableButtonCount on; an item with no place left is not shown.
    static void LayOutInventory(const InventoryItem* items, int32_t itemCount, int32_t consumableButtonCount,
                                FixedArray<Entity*, kInventoryCount>& proxies);

    bool WasRefreshed() const { return wasRefreshed; }
    float TimeOfSnapshot() const { return timeOfSnapshot; }
    int32_t HeroLevel() const { return heroLevel; }
    const PerLevelUnitValueQuery& AttributeQuery(UnitAttributeType type) const;
    bool IsQuestParticipant() const { return questParticipant; }
    Entity* InventoryProxy(int32_t index) const { return inventoryProxies[index]; }
    Entity* GlyphProxy(int32_t index) const { return glyphProxies[index]; }
    int32_t GlyphLevel(int32_t index) const { return glyphLevels[index]; }

private:
    // The four attributes whose queries a snapshot leaves as they were.
    static bool IsKeptFromEarlier(UnitAttributeType type);
    void TakeInventory();

    Entity* thisEntity;
    bool wasRefreshed = false;
    float timeOfSnapshot = 0.0f;
    int32_t heroLevel = -1;
    FixedArray<PerLevelUnitValueQuery, kUnitAttributeTypeCount> attributeQueries;
    bool questParticipant = false;
    FixedArray<Entity*, kInventoryCount> inventoryProxies;
    FixedArray<Entity*, kGlyphCount> glyphProxies;
    FixedArray<int32_t, kGlyphCount> glyphLevels;
};
